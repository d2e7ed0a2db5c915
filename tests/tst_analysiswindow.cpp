#include "testmain.h"
#include "testrun.h"

#include "common/constants.h"
#include "platform/controls.h"
#include "platform/windowhost.h"

#include <QMenu>

using namespace Trainer;

namespace {

const QString Analysis = QStringLiteral("Form52");
const QString Exam = QStringLiteral("Form46");
const QString Next = QStringLiteral("Command1(0)");
const QString Previous = QStringLiteral("Command1(1)");
const QString Mark = QStringLiteral("Command2");
const QString Choose = QStringLiteral("Command3");

const QString Legend =
    QStringLiteral("说明：绿色题号为浏览或已做试题，红色题号为标识试题，灰色题号为未做试题。\r\n"
                   "单击试题题号可直接在文本框中显示对应试题内容及其操作步骤。");

QList<QuestionStatus> statuses(TestRun &run, const QString &panel)
{
    QList<QuestionStatus> all;
    for (int k = 1; k <= SetSize; ++k)
        all << run.status(panel, k);
    return all;
}

// From the mode choice's exam branch through the login and the loading screen.
void logIn(TestRun &run)
{
    run.click("Form43", "Option1(1)");
    run.click("Form43", "Command4");
    run.click("Form44", "Image2");
    run.fireTimer("Form45");
}

QString analysisOf(TestRun &run, int number)
{
    return run.questionText(number) + QStringLiteral("\r\n操作步骤：\r\n") +
           run.solutionSteps(number);
}

} // namespace

class AnalysisWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void theMockExamCreatesItHiddenWithTheLegend()
    {
        TestRun run;
        run.openQuestionWindow(Exam);
        QVERIFY(run.host().isLoaded(Analysis));
        QVERIFY(!run.host().isShown(Analysis));
        QWidget *window = run.host().touch(Analysis);
        QCOMPARE(window->windowTitle(), QStringLiteral("试题分析"));
        QCOMPARE(window->geometry(), TwipsRect({5040, 5430, 5385, 3945}).pixels());
        QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(run.text(Analysis), Legend);
        QCOMPARE(run.caption(Analysis, "Command5"), QStringLiteral("退出"));
        QList<QuestionStatus> expected(SetSize, QuestionStatus::NotViewed);
        expected[0] = QuestionStatus::Viewed;
        QCOMPARE(statuses(run, Analysis), expected);
    }

    // The grid follows the exam window's moves and marks, but not choices made on its panel.
    void theGridFollowsTheExamWindowButNotItsPanel()
    {
        TestRun run;
        run.openQuestionWindow(Exam);
        run.click(Exam, Next, 3); // 2, 3, 4 viewed
        run.click(Exam, Mark);    // 4 marked
        run.click(Exam, Next);    // 5 viewed
        run.click(Exam, Mark);    // 5 marked
        run.click(Exam, Previous);
        run.click(Exam, Mark); // 4 viewed again by "上一题", then marked again
        run.click(Exam, Choose);
        run.clickNumber("Form5", 9);
        run.click(Exam, Next); // 10 viewed
        run.click(Exam, Choose);
        run.clickNumber("Form5", 5); // 5 viewed on the panel only

        QList<QuestionStatus> grid(SetSize, QuestionStatus::NotViewed);
        for (int k : {1, 2, 3, 10})
            grid[k - 1] = QuestionStatus::Viewed;
        grid[3] = QuestionStatus::Marked;
        grid[4] = QuestionStatus::Marked;
        QCOMPARE(statuses(run, Analysis), grid);

        QList<QuestionStatus> panel = grid;
        panel[4] = QuestionStatus::Viewed;
        panel[8] = QuestionStatus::Viewed;
        QCOMPARE(statuses(run, "Form5"), panel);
    }

    // A mock exam handed in, looked at in the analysis, and a second one after it.
    void fromTheHandInThroughTheAnalysisToASecondExam()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        run.click("Form59", "Command2");
        logIn(run);
        QCOMPARE(run.shown(), QStringList{Exam});
        run.click(Exam, Next, 3); // 2, 3, 4 viewed
        run.click(Exam, Mark);    // 4 marked
        run.click(Exam, Next, 2); // 5, 6 viewed
        run.click(Exam, Mark);    // 6 marked
        run.click(Exam, Choose);
        run.clickNumber("Form5", 9); // 9 viewed on the panel only
        run.click(Exam, "Command7");
        run.click("Form50", "Command1");
        QCOMPARE(run.caption("Form51", "Label2"), QStringLiteral("5"));
        QCOMPARE(run.caption("Form51", "Label6"), QStringLiteral("2"));

        run.click("Form51", "Command2");
        QCOMPARE(run.shown(), QStringList{Analysis});
        QVERIFY(!run.host().isLoaded("Form51"));
        QVERIFY(run.host().isLoaded(Exam));
        QVERIFY(run.host().isLoaded("Form5"));
        QCOMPARE(run.text(Analysis), Legend);
        QList<QuestionStatus> grid(SetSize, QuestionStatus::NotViewed);
        for (int k : {1, 2, 3, 5})
            grid[k - 1] = QuestionStatus::Viewed;
        grid[3] = QuestionStatus::Marked;
        grid[5] = QuestionStatus::Marked;
        QCOMPARE(statuses(run, Analysis), grid);

        run.clickNumber(Analysis, 7);
        QCOMPARE(run.text(Analysis), analysisOf(run, 7));
        QCOMPARE(run.status(Analysis, 7), QuestionStatus::Viewed);
        QCOMPARE(run.current(), 7);
        grid[6] = QuestionStatus::Viewed;

        run.click(Analysis, "Command5");
        QCOMPARE(run.shown(), QStringList{"Form44"});
        QVERIFY(run.host().isLoaded(Analysis));
        QVERIFY(run.host().isLoaded(Exam));

        // The exam left behind comes back as it was, and the grid keeps the first one's marks.
        const QString lastQuestion = run.text(Exam);
        run.click("Form44", "Image2");
        run.fireTimer("Form45");
        QCOMPARE(run.shown(), QStringList{Exam});
        QCOMPARE(run.text(Exam), lastQuestion);
        QCOMPARE(statuses(run, Analysis), grid);
        QCOMPARE(run.text(Analysis), analysisOf(run, 7));
    }

    void aNumberShowsItsQuestionWithItsSteps()
    {
        TestRun run;
        run.openQuestionWindow(Exam);
        run.click(Exam, Next, 6);
        run.click(Exam, Mark); // 7 marked
        run.host().show(Analysis);
        const QStringList shownBefore = run.shown();
        const QList<QuestionStatus> panelBefore = statuses(run, "Form5");
        run.state().currentQuestion = 3;

        run.clickNumber(Analysis, 7);
        const QString expected = analysisOf(run, 7);
        QVERIFY(run.questionText(7).startsWith(QStringLiteral("7、")));
        QVERIFY(!run.solutionSteps(7).isEmpty());
        QCOMPARE(run.text(Analysis), expected);
        QVERIFY(!expected.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(run.status(Analysis, 7), QuestionStatus::Viewed);
        QCOMPARE(run.current(), 7);
        QCOMPARE(run.shown(), shownBefore);
        QCOMPARE(statuses(run, "Form5"), panelBefore);

        run.clickNumber(Analysis, 7);
        QCOMPARE(run.text(Analysis), expected);
    }

    void anEmptySlotAddsNothing()
    {
        TestRun run;
        run.host().show(Analysis);
        run.clickNumber(Analysis, 12);
        QCOMPARE(run.text(Analysis), QStringLiteral("\r\n操作步骤：\r\n"));
        QCOMPARE(run.status(Analysis, 12), QuestionStatus::Viewed);
        QCOMPARE(run.current(), 12);
    }

    void rightPressOpensOnlyTheOneItemMenu()
    {
        TestRun run;
        run.host().show(Analysis);
        run.rightPress(Analysis, "Text1");
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可复制或更改"));
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(run.text(Analysis), Legend);
        QCOMPARE(run.shown(), QStringList{Analysis});
    }

    // Closed by its title bar it is gone with its colours; the next colouring brings a fresh one.
    void closingItLosesItsColoursAndText()
    {
        TestRun run;
        run.openQuestionWindow(Exam);
        run.click(Exam, Next, 2);
        run.host().show(Analysis);
        run.clickNumber(Analysis, 20);
        run.host().touch(Analysis)->close();
        QVERIFY(!run.host().isLoaded(Analysis));
        QCOMPARE(run.shown(), QStringList{Exam});

        // The number clicked there is still the current one: "上一题" goes to 19.
        run.click(Exam, Previous);
        QVERIFY(!run.host().isShown(Analysis));
        QCOMPARE(run.text(Analysis), Legend);
        QList<QuestionStatus> expected(SetSize, QuestionStatus::NotViewed);
        expected[18] = QuestionStatus::Viewed;
        QCOMPARE(statuses(run, Analysis), expected);
    }
};

TRAINER_TEST_MAIN(AnalysisWindowTest)
#include "tst_analysiswindow.moc"
