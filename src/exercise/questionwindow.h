#pragma once

#include "examclock.h"

#include "platform/controls.h"
#include "platform/hostedwindow.h"

#include "bank/trainercontext.h"
#include "common/questionstatus.h"

#include <QStringList>

#include <optional>

class QPushButton;

namespace Trainer {

class LockedTextBox;

enum class ContentLoad
{
    ChosenSet,
    DemoTasks,
    AlreadyLoaded
};
enum class LowerRow
{
    Exam,
    Practice
};

// The buttons of the upper frame: one width, and the left edge of each.
struct UpperRowLayout
{
    int buttonWidth = 0;
    int previousX = 0, nextX = 0, markX = 0, chooseX = 0;
    std::optional<int> redoX;
};

struct QuestionWindowLayout
{
    TwipsRect clientArea;
    std::optional<TwipsRect> outerFrame; // Frame1 round everything, where there is one
    QPoint upperFrame;                   // Frame3, 5055 x 735
    UpperRowLayout upperRow;
    QPoint text; // Text1, 5055 x 1215
    QString lowerFrameName;
    QPoint lowerFrame; // 5055 x 735
};

// What sets one question window apart from the others of its family.
struct QuestionWindowMode
{
    QString name;
    int lastNumber = 0; // the range of numbers is 1 to lastNumber
    QStringList panels; // number panels coloured, in order
    QString tipsWindow;
    LowerRow lowerRow = LowerRow::Practice;
    ContentLoad load = ContentLoad::AlreadyLoaded;
    bool colourFirstAtLoad = false;
    std::optional<ExamClockMode> clock;
    QString noCopyItem; // empty: the text box keeps its standard context menu
    bool demoNoticeOutOfRange = false;
    bool chapterEndCheck = false;
    QString returnTo; // window that "返回" shows
    bool emptiesTablesOnReturn = false;
    QString candidateCard;
    QString handInBox;
    QuestionWindowLayout layout;
};

// The small top-most window that shows one exercise at a time.
class QuestionWindow : public HostedWindow
{
    Q_OBJECT

public:
    QuestionWindow(WindowHost &host, const TrainerContext &context, const QuestionWindowMode &mode);

    static const QList<QuestionWindowMode> &modes();

    void load() override;

private:
    void buildUpperRow(QWidget *holder);
    void buildLowerRow(QWidget *holder);

    void move(int index);
    void markQuestion();
    void chooseQuestion();
    void showTips();
    void showSteps();
    void redoQuestion();
    void returnToChoice();
    void showCandidateCard();
    void showHandIn();

    bool inRange(int number) const { return number >= 1 && number <= m_mode.lastNumber; }
    void showQuestion(int number);
    void colourNumber(int number, QuestionStatus status);
    void checkChapterEnd();
    void setText(const QString &text);

    TrainerContext m_context;
    const QuestionWindowMode &m_mode;
    LockedTextBox *m_text = nullptr;
    ExamClock *m_clock = nullptr;
};

} // namespace Trainer
