#include "resultwindow.h"

#include "resultcount.h"

#include "common/constants.h"
#include "common/numberlabels.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/handover.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace Trainer {

namespace {

const QString ExamPanel = QStringLiteral("Form5");

struct ResultLine
{
    const char *name;
    const char16_t *caption;
    int nameWidth;
    const char *value;
    quint32 valueColor;
    int valueX;
};

// Top to bottom, 480 apart.
constexpr ResultLine ResultLines[] = {
    {"Label1", u"已做试题数：", 1935, "Label2", 0x00008000, 2880},
    {"Label5", u"标识试题数：", 1935, "Label6", 0x000000FF, 2880},
    {"Label3", u"未做试题数：", 1935, "Label4", 0x00000000, 2880},
    {"Label7", u"本次考试得分：", 2295, "Label8", 0x00FF0000, 3120},
};

} // namespace

ResultWindow::ResultWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form51"))
{
    const QString self = objectName();
    setupWindow(this, QStringLiteral("样张"), {4050, 4440, 6120, 3480}, Border::FixedSingle);
    constexpr quint32 White = 0x00FFFFFF;
    auto *frame = addFrame(this, QStringLiteral("Frame1"), {}, {0, 0, 6120, 3480}, White);

    const QFont kai = face(QStringLiteral("楷体_GB2312"), 14.25);
    int y = 480;
    for (const ResultLine &line : ResultLines) {
        addLabel(frame, QString::fromLatin1(line.name), QString::fromUtf16(line.caption),
                 {1200, y, line.nameWidth, 375},
                 {.backColor = White, .foreColor = 0x00000000, .font = kai});
        // A placeholder until the load writes the count.
        const QString value = QString::fromLatin1(line.value);
        addLabel(frame, value, value, {line.valueX, y, 1335, 375},
                 {.backColor = White, .foreColor = line.valueColor, .font = kai});
        y += 480;
    }
    addLabel(frame, QStringLiteral("Label9"),
             QStringLiteral("说明：凡是浏览过未做标识的试题，均认为是已做对试题，分数只供参考，"
                            "真正考试时，是以做对试题计分的。"),
             {480, 2400, 5055, 375}, {.backColor = White});

    using Step = HandOverStep;
    auto *exit = addButton(frame, QStringLiteral("Command1"), QStringLiteral("退出"),
                           {1200, 2880, 1095, 375});
    // Unloading the mock exam's window stops its clock.
    connectHandOver(exit, host,
                    {{Step::Unload, self},
                     {Step::Unload, QStringLiteral("Form46")},
                     {Step::Unload, ExamPanel},
                     {Step::Show, QStringLiteral("Form44")}});
    auto *analysis = addButton(frame, QStringLiteral("Command2"),
                               QStringLiteral("查看标识试题操作步骤"), {2640, 2880, 2295, 375});
    connectHandOver(analysis, host, {{Step::Unload, self}, {Step::Show, QStringLiteral("Form52")}});
    // The window opens on the way on to the marked questions, not on leaving the exam for good.
    analysis->setFocus();
}

void ResultWindow::load()
{
    QList<QuestionStatus> statuses;
    for (int number = 1; number <= SetSize; ++number)
        statuses << statusOf(host().control<QLabel>(ExamPanel, numberLabelName(number)));
    const ResultCount count = ResultCount::of(statuses);

    const auto write = [this](const char *label, const QString &text) {
        findChild<QLabel *>(QString::fromLatin1(label))->setText(text);
    };
    write("Label2", QString::number(count.done));
    write("Label6", QString::number(count.marked));
    write("Label4", QString::number(count.notDone));
    write("Label8", shortestDecimal(count.score()));
}

} // namespace Trainer
