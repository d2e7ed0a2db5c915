#include "questionwindow.h"

#include "demonotice.h"

#include "bank/loaders.h"
#include "common/colors.h"
#include "common/exercisestate.h"
#include "common/numberlabels.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/lockedtextbox.h"
#include "platform/nocopymenu.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace Trainer {

namespace {

constexpr quint32 ButtonColor = 0x80000013;
constexpr int UpperRowY = 240;
constexpr int ButtonHeight = 375;

constexpr UpperRowLayout ExamUpperRow{1000, 240, 1440, 2640, 3840};
constexpr UpperRowLayout PracticeUpperRow{975, 240, 1440, 2640, 3840};
constexpr UpperRowLayout DemoUpperRow{855, 120, 1080, 3000, 3960, 2040};

// The last nine numbers of a chapter after which the key-point window tells that the chapter
// is over, tested in this order against the slot after each.
constexpr int ChapterEndThresholds[] = {34, 24, 22, 28, 14, 18, 17, 10, 6};

} // namespace

const QList<QuestionWindowMode> &QuestionWindow::modes()
{
    static const QList<QuestionWindowMode> table = {
        {.name = "Form46",
         .lastNumber = SetSize,
         .panels = {"Form5", "Form52"},
         .tipsWindow = "Form27",
         .lowerRow = LowerRow::Exam,
         .load = ContentLoad::ChosenSet,
         .colourFirstAtLoad = true,
         .clock =
             ExamClockMode{
                 .statusLine = {3120, 480, 840, 1200, 1440, 1920, {1800, 3000, 5040, 3360}},
                 .timeOutTitle = "提示",
                 .afterTimeOut = "Form51"},
         .noCopyItem = QStringLiteral("内容不可复制或更改"),
         .candidateCard = "Form53",
         .handInBox = "Form50",
         .layout = {.clientArea = {6045, 6435, 5265, 3330},
                    .outerFrame = TwipsRect{0, -120, 5295, 3495},
                    .upperFrame = {120, 120},
                    .upperRow = ExamUpperRow,
                    .text = {120, 960},
                    .lowerFrameName = "Frame2",
                    .lowerFrame = {120, 2160}}},
        {.name = "Form48",
         .lastNumber = SetSize,
         .panels = {"Form49"},
         .tipsWindow = "Form13",
         .lowerRow = LowerRow::Practice,
         .load = ContentLoad::ChosenSet,
         .colourFirstAtLoad = true,
         .noCopyItem = QStringLiteral("内容不可复制或更改"),
         .returnTo = "Form10",
         .layout = {.clientArea = {6045, 6435, 5250, 2970},
                    .outerFrame = TwipsRect{0, -120, 5295, 3135},
                    .upperFrame = {120, 120},
                    .upperRow = PracticeUpperRow,
                    .text = {120, 960},
                    .lowerFrameName = "Frame2",
                    .lowerFrame = {120, 2280}}},
        {.name = "Form16",
         .lastNumber = MaxQuestionNumber,
         .panels = {"Form3"},
         .tipsWindow = "Form13",
         .lowerRow = LowerRow::Practice,
         .load = ContentLoad::AlreadyLoaded,
         .colourFirstAtLoad = true,
         .noCopyItem = QStringLiteral("内容不可复制"),
         .chapterEndCheck = true,
         .returnTo = "Form47",
         .emptiesTablesOnReturn = true,
         .layout = {.clientArea = {6045, 6330, 5115, 2805},
                    .upperFrame = {0, 0},
                    .upperRow = PracticeUpperRow,
                    .text = {0, 840},
                    .lowerFrameName = "Frame1",
                    .lowerFrame = {0, 2040}}},
        {.name = "Form2",
         .lastNumber = DemoQuestionCount,
         .panels = {"Form30"},
         .tipsWindow = "Form27",
         .lowerRow = LowerRow::Exam,
         .load = ContentLoad::DemoTasks,
         .clock =
             ExamClockMode{
                 .statusLine = {3000, 360, 720, 1080, 1320, 1800, {1680, 2880, 4920, 3240}},
                 .afterTimeOut = "Form4"},
         .demoNoticeOutOfRange = true,
         .candidateCard = "Form21",
         .handInBox = "Form22",
         .layout = {.clientArea = {6045, 6330, 5160, 3300},
                    .upperFrame = {0, 0},
                    .upperRow = DemoUpperRow,
                    .text = {0, 840},
                    .lowerFrameName = "Frame1",
                    .lowerFrame = {0, 2040}}},
    };
    return table;
}

QuestionWindow::QuestionWindow(WindowHost &host, const TrainerContext &context,
                               const QuestionWindowMode &mode)
    : HostedWindow(host, mode.name), m_context(context), m_mode(mode)
{
    const QuestionWindowLayout &layout = mode.layout;
    setupWindow(this, QStringLiteral("题目"), layout.clientArea, Border::FixedSingle);

    QWidget *holder = this;
    if (layout.outerFrame)
        holder = addFrame(this, QStringLiteral("Frame1"), {}, *layout.outerFrame);

    buildUpperRow(holder);

    m_text = addLockedTextBox(holder, QStringLiteral("Text1"),
                              {layout.text.x(), layout.text.y(), 5055, 1215}, true,
                              face(QStringLiteral("宋体"), 12));
    m_text->setValue(QStringLiteral("请在“答题”菜单下选择“选择题”菜单项，启动选择题测试程序，\r\n"
                                    "按照题目上的内容进行答题。\r\n"));
    if (!mode.noCopyItem.isEmpty())
        new NoCopyMenu(m_text, mode.noCopyItem);

    buildLowerRow(holder);
    if (mode.clock)
        m_clock = new ExamClock(host, this, holder, *mode.clock);
}

void QuestionWindow::buildUpperRow(QWidget *holder)
{
    const QPoint place = m_mode.layout.upperFrame;
    const UpperRowLayout &layout = m_mode.layout.upperRow;
    auto *frame = addFrame(holder, QStringLiteral("Frame3"), {}, {place.x(), place.y(), 5055, 735});
    const auto button = [&](const QString &name, const QString &caption, int x) {
        return addButton(frame, name, caption, {x, UpperRowY, layout.buttonWidth, ButtonHeight},
                         ButtonColor);
    };
    auto *previous =
        button(QStringLiteral("Command1(1)"), QStringLiteral("上一题"), layout.previousX);
    auto *next = button(QStringLiteral("Command1(0)"), QStringLiteral("下一题"), layout.nextX);
    connect(previous, &QPushButton::clicked, this, [this] { move(1); });
    connect(next, &QPushButton::clicked, this, [this] { move(0); });
    if (layout.redoX) {
        auto *redo = button(QStringLiteral("Command6"), QStringLiteral("重做本题"), *layout.redoX);
        connect(redo, &QPushButton::clicked, this, &QuestionWindow::redoQuestion);
    }
    connect(button(QStringLiteral("Command2"), QStringLiteral("标识本题"), layout.markX),
            &QPushButton::clicked, this, &QuestionWindow::markQuestion);
    connect(button(QStringLiteral("Command3"), QStringLiteral("选题"), layout.chooseX),
            &QPushButton::clicked, this, &QuestionWindow::chooseQuestion);
}

void QuestionWindow::buildLowerRow(QWidget *holder)
{
    struct LowerButton
    {
        const char *name;
        const char16_t *caption;
        int x;
        quint32 backColor;
        void (QuestionWindow::*action)();
    };
    static constexpr LowerButton ExamRow[] = {
        {"Command7", u"考试结束", 480, ButtonColor, &QuestionWindow::showHandIn},
        {"Command5", u"考生信息", 1920, ButtonColor, &QuestionWindow::showCandidateCard},
        {"Command4", u"操作提示", 3360, ButtonColor, &QuestionWindow::showTips},
    };
    static constexpr LowerButton PracticeRow[] = {
        {"Command8", u"本题操作步骤", 360, 0x00C0E0FF, &QuestionWindow::showSteps},
        {"Command5", u"操作提示", 1920, ButtonColor, &QuestionWindow::showTips},
        {"Command4", u"返回", 3480, ButtonColor, &QuestionWindow::returnToChoice},
    };

    const QuestionWindowLayout &layout = m_mode.layout;
    auto *frame = addFrame(holder, layout.lowerFrameName, {},
                           {layout.lowerFrame.x(), layout.lowerFrame.y(), 5055, 735});
    for (const LowerButton &lowerButton :
         m_mode.lowerRow == LowerRow::Exam ? ExamRow : PracticeRow) {
        auto *button = addButton(
            frame, QString::fromLatin1(lowerButton.name), QString::fromUtf16(lowerButton.caption),
            {lowerButton.x, UpperRowY, 1215, ButtonHeight}, lowerButton.backColor);
        connect(button, &QPushButton::clicked, this, lowerButton.action);
    }
}

void QuestionWindow::load()
{
    m_context.host.desktop().makeTopMost(this);
    if (m_clock)
        m_clock->start();
    m_context.state.currentQuestion = 1;
    switch (m_mode.load) {
    case ContentLoad::ChosenSet:
        loadChosenSet(m_context.host, m_context.state, m_context.bank);
        break;
    case ContentLoad::DemoTasks:
        loadDemoQuestions(m_context.state, m_context.bank);
        break;
    case ContentLoad::AlreadyLoaded:
        break;
    }
    setText(m_context.state.questionText.at(1));
    if (m_mode.colourFirstAtLoad)
        colourNumber(1, QuestionStatus::Viewed);
}

void QuestionWindow::move(int index)
{
    host().hide(QStringLiteral("Form31"));
    qint16 &current = m_context.state.currentQuestion;
    if (index == 1)
        current = current > 1 ? current - 1 : 1;
    else if (current < std::numeric_limits<qint16>::max())
        ++current;

    if (inRange(current))
        showQuestion(current);
    else if (m_mode.demoNoticeOutOfRange)
        setText(demoLimitNotice());
    if (m_mode.chapterEndCheck)
        checkChapterEnd();
}

void QuestionWindow::showQuestion(int number)
{
    setText(m_context.state.questionText.at(number));
    colourNumber(number, QuestionStatus::Viewed);
}

void QuestionWindow::checkChapterEnd()
{
    const int current = m_context.state.currentQuestion;
    for (int threshold : ChapterEndThresholds) {
        if (current > threshold && m_context.state.questionText.at(threshold + 1).isEmpty()) {
            setText(QStringLiteral("试题完毕！"));
            return;
        }
    }
}

void QuestionWindow::markQuestion()
{
    const int current = m_context.state.currentQuestion;
    if (inRange(current))
        colourNumber(current, QuestionStatus::Marked);
}

void QuestionWindow::chooseQuestion()
{
    host().show(m_mode.panels.first());
    host().hide(m_mode.name);
}

void QuestionWindow::showTips()
{
    host().show(m_mode.tipsWindow);
}

void QuestionWindow::showSteps()
{
    const QString viewer = QStringLiteral("Form31");
    const int current = m_context.state.currentQuestion;
    if (inRange(current)) {
        if (auto *text = host().control<LockedTextBox>(viewer, QStringLiteral("Text1")))
            text->setValue(m_context.state.solutionSteps.at(current));
    }
    host().show(viewer);
}

void QuestionWindow::redoQuestion()
{
    const int current = m_context.state.currentQuestion;
    if (inRange(current))
        showQuestion(current);
}

void QuestionWindow::returnToChoice()
{
    if (m_mode.emptiesTablesOnReturn) {
        for (int k = 1; k <= MaxQuestionNumber; ++k) {
            m_context.state.questionText.clear(k);
            m_context.state.solutionSteps.clear(k);
        }
    }
    m_context.state.currentQuestion = 0;
    host().show(m_mode.returnTo);
    host().unload(m_mode.name);
    host().unload(m_mode.panels.first());
}

void QuestionWindow::showCandidateCard()
{
    host().show(m_mode.candidateCard);
    host().hide(m_mode.name);
}

void QuestionWindow::showHandIn()
{
    host().show(m_mode.handInBox);
}

void QuestionWindow::colourNumber(int number, QuestionStatus status)
{
    for (const QString &panel : m_mode.panels)
        if (auto *label = host().control<QLabel>(panel, numberLabelName(number)))
            setStatus(label, status);
}

void QuestionWindow::setText(const QString &text)
{
    m_text->setValue(text);
}

} // namespace Trainer
