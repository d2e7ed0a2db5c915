/*
 * Drives the four question windows through a TestRun: mock exam Form46, practice Form48, key point
 * Form16 and demo Form2, each paired with a status panel named by TestRun::panelOf. Most tests
 * build a fresh TestRun, open a window, click controls by their names and then check the current
 * question number, the shown text, the panel's status for a number and the windows' state. They
 * pin down the edge cases: Previous on question 1, moving past question 40 and up to the qint16
 * limit, the demo's five-task notice and the key-point chapter-end notice. They also check where
 * windows are placed, what the return buttons keep or clear, and how the question box handles
 * menus and editing.
 */
#include "testmain.h"
#include "testrun.h"

#include "bank/loaders.h"
#include "common/setnames.h"
#include "common/twips.h"
#include "platform/fonts.h"
#include "platform/windowhost.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace Trainer;

namespace {

// Control names shared by every question window; Next and Previous share the base name Command1
// and differ only in their index.
const QString Next = QStringLiteral("Command1(0)");
const QString Previous = QStringLiteral("Command1(1)");
const QString Mark = QStringLiteral("Command2");
const QString Choose = QStringLiteral("Command3");

} // namespace

class QuestionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs cleanup after every test function, so deletions deferred by one test are
    // carried out before the next test starts.
    void cleanup() { TestRun::flushDeletes(); }

    void loadShowsQuestionOneOnTopOfOtherWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("numberOneViewed");
        QTest::newRow("mock exam") << "Form46" << true;
        QTest::newRow("practice") << "Form48" << true;
        QTest::newRow("key point") << "Form16" << true;
        // The demo is not expected to load its panel at all, so no statuses are checked for it.
        QTest::newRow("demo") << "Form2" << false;
    }
    void loadShowsQuestionOneOnTopOfOtherWindows()
    {
        QFETCH(QString, window);
        QFETCH(bool, numberOneViewed);
        TestRun run;
        run.openQuestionWindow(window);
        QWidget *shown = run.host().touch(window);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowTitle(), QStringLiteral("题目"));
        // The window must stay on top and offer no minimise or maximise buttons.
        QVERIFY(shown->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(shown->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The first topmost call the desktop records must target the window itself.
        QCOMPARE(run.desktop().callsOf("topmost").first().target, window);
        QCOMPARE(run.current(), 1);
        QCOMPARE(run.text(window), run.questionText(1));
        QVERIFY(!run.text(window).isEmpty());
        if (numberOneViewed) {
            // For the other windows the panel is loaded but hidden, with question 1 already viewed
            // and question 2 not.
            QVERIFY(!run.host().isShown(TestRun::panelOf(window)));
            QCOMPARE(run.status(TestRun::panelOf(window), 1), QuestionStatus::Viewed);
            QCOMPARE(run.status(TestRun::panelOf(window), 2), QuestionStatus::NotViewed);
        } else {
            QVERIFY(!run.host().isLoaded(TestRun::panelOf(window)));
        }
    }

    void clientAreaLandsAtItsStoredPlace_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("mock exam") << "Form46" << twipsPoint(6045, 6435);
        QTest::newRow("practice") << "Form48" << twipsPoint(6045, 6435);
        QTest::newRow("key point") << "Form16" << twipsPoint(6045, 6330);
        QTest::newRow("demo") << "Form2" << twipsPoint(6045, 6330);
    }
    // Made top-most after it was placed, the window keeps its client area at its place; its
    // panel's client area lies at the same screen point, whichever of the two comes up.
    void clientAreaLandsAtItsStoredPlace()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, place);
        const QString panel = TestRun::panelOf(window);
        TestRun run;
        run.openQuestionWindow(window);
        // mapToGlobal(QPoint()) gives the client area's screen origin, leaving the window frame
        // out.
        QCOMPARE(run.host().touch(window)->mapToGlobal(QPoint()), place);
        // Choose brings up the panel, and the panel's Command5 brings the window back; each must
        // land its client area at the same point.
        run.click(window, Choose);
        QCOMPARE(run.host().touch(panel)->mapToGlobal(QPoint()), place);
        run.click(panel, "Command5");
        QCOMPARE(run.host().touch(window)->mapToGlobal(QPoint()), place);
    }

    void everyQuestionShowsWholeWithoutScrolling_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("questions");
        // Collects the question text of each exercise in a list, in order.
        const auto questionsOf = [](const ExerciseList &exercises) {
            QStringList texts;
            for (const Exercise &exercise : exercises)
                texts << exercise.question;
            return texts;
        };
        const QuestionBank &bank = TestRun::builtInBank();
        for (int set = 1; set <= SetCount; ++set) {
            QTest::addRow("mock exam, set %d", set) << "Form46" << questionsOf(bank.mockSet(set));
            // Practice runs over the same mock sets as the mock exam, so both windows are checked
            // against each set.
            QTest::addRow("practice, set %d", set) << "Form48" << questionsOf(bank.mockSet(set));
        }
        for (int chapter = 1; chapter <= ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << "Form16" << questionsOf(bank.chapter(chapter));
        QTest::newRow("demo") << "Form2" << questionsOf(bank.demoTasks());
    }
    // The question box shows four whole lines, which hold every question of the bank.
    void everyQuestionShowsWholeWithoutScrolling()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, questions);
        TestRun run;
        run.openQuestionWindow(window);
        auto *box = run.host().control<LockedTextBox>(window, "Text1");
        for (const QString &question : questions) {
            box->setValue(question);
            int lines = 0;
            // Lines are summed over every block, since a question may hold several paragraphs and
            // lineCount counts the lines of one block only.
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
                lines += block.layout()->lineCount();
            QVERIFY2(lines <= 4, qPrintable(question));
            // A vertical scroll bar maximum of 0 means that no part of the text lies outside the
            // viewport.
            QVERIFY2(box->verticalScrollBar()->maximum() == 0, qPrintable(question));
        }
        // The viewport must also have room for four full lines in the box's own font, whatever the
        // questions hold.
        QVERIFY(4 * lineHeight(box->font()) <= box->viewport()->height());
    }

    void controlsCarryTheirCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("captions");
        // The four upper buttons carry the same captions in every window; each row appends its own
        // controls and captions.
        const QStringList upper = {Previous, Next, Mark, Choose};
        const QStringList upperCaptions = {"上一题", "下一题", "标识本题", "选题"};
        QTest::newRow("Form46") << "Form46"
                                << upper + QStringList{"Command7", "Command5", "Command4", "Label2",
                                                       "Label1",   "Label4",   "Label5"}
                                << upperCaptions + QStringList{"考试结束", "考生信息", "操作提示",
                                                               "剩余",     "50",       "分",
                                                               "钟"};
        QTest::newRow("Form48") << "Form48"
                                << upper + QStringList{"Command8", "Command5", "Command4"}
                                << upperCaptions + QStringList{"本题操作步骤", "操作提示", "返回"};
        QTest::newRow("Form16") << "Form16"
                                << upper + QStringList{"Command8", "Command5", "Command4"}
                                << upperCaptions + QStringList{"本题操作步骤", "操作提示", "返回"};
        QTest::newRow("Form2") << "Form2"
                               << upper + QStringList{"Command6", "Command7", "Command5",
                                                      "Command4", "Label1"}
                               << upperCaptions + QStringList{"重做本题", "考试结束", "考生信息",
                                                              "操作提示", "50"};
    }
    void controlsCarryTheirCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, captions);
        TestRun run;
        run.openQuestionWindow(window);
        // Controls and captions are paired by index, so the two lists of each row must be the same
        // length.
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(run.caption(window, controls.at(i)), captions.at(i));
    }

    void timedWindowsHaveATimeBarOfTwentyFiveCells()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        QWidget *first = run.host().control<QWidget>("Form2", "Text2(0)");
        QWidget *last = run.host().control<QWidget>("Form2", "Text2(24)");
        // 25 cells at indices 0 to 24 spaced 8 px apart put the last one 24 × 8 = 192 px right of
        // the first; at 6 px wide each, they leave a 2 px gap.
        QCOMPARE(last->x() - first->x(), 24 * 8);
        QCOMPARE(first->size(), QSize(6, 12));
        run.openQuestionWindow("Form48");
        // The practice window is untimed and has no time cells.
        QVERIFY(!run.host().touch("Form48")->findChild<QWidget *>("Text2(0)"));
    }

    void previousOnQuestionOneShowsItAgainAsViewed()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        // Statuses of the practice window are read from its panel Form49.
        run.click("Form48", Mark);
        QCOMPARE(run.status("Form49", 1), QuestionStatus::Marked);
        // Previous on question 1 stays on question 1, yet it turns the mark back into viewed.
        run.click("Form48", Previous);
        QCOMPARE(run.current(), 1);
        QCOMPARE(run.text("Form48"), run.questionText(1));
        QCOMPARE(run.status("Form49", 1), QuestionStatus::Viewed);
    }

    void markThenMoveAwayAndBackLeavesItViewed()
    {
        TestRun run;
        run.openQuestionWindow("Form46");
        run.click("Form46", Next);
        run.click("Form46", Mark);
        // The mark on question 2 survives moving on to 3, but coming back to question 2 turns it
        // into viewed.
        QCOMPARE(run.status("Form5", 2), QuestionStatus::Marked);
        run.click("Form46", Next);
        QCOMPARE(run.status("Form5", 2), QuestionStatus::Marked);
        QCOMPARE(run.status("Form5", 3), QuestionStatus::Viewed);
        run.click("Form46", Previous);
        QCOMPARE(run.status("Form5", 2), QuestionStatus::Viewed);
        QCOMPARE(run.text("Form46"), run.questionText(2));
    }

    void pastTheLastQuestionNothingChanges_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("mock exam") << "Form46";
        QTest::newRow("practice") << "Form48";
    }
    void pastTheLastQuestionNothingChanges()
    {
        QFETCH(QString, window);
        TestRun run;
        run.openQuestionWindow(window);
        // 39 Next clicks from question 1 reach the last question, 40.
        run.click(window, Next, 39);
        QCOMPARE(run.current(), 40);
        QCOMPARE(run.text(window), run.questionText(40));
        run.click(window, Mark);
        // Two more clicks raise the number to 42 while the text stays question 40's; Mark there
        // leaves 40's status alone.
        run.click(window, Next, 2);
        QCOMPARE(run.current(), 42);
        QCOMPARE(run.text(window), run.questionText(40));
        QCOMPARE(run.status(TestRun::panelOf(window), 40), QuestionStatus::Marked);
        run.click(window, Mark);
        QCOMPARE(run.status(TestRun::panelOf(window), 40), QuestionStatus::Marked);
        run.click(window, Previous);
        // Back at 41, question 40 keeps its mark; reaching 40 itself turns it into viewed.
        QCOMPARE(run.current(), 41);
        QCOMPARE(run.status(TestRun::panelOf(window), 40), QuestionStatus::Marked);
        run.click(window, Previous);
        QCOMPARE(run.current(), 40);
        QCOMPARE(run.status(TestRun::panelOf(window), 40), QuestionStatus::Viewed);
    }

    void nextStopsAtTheLargestQuestionNumber()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        // The number is set directly just under the qint16 limit: 32766 plus three clicks stops at
        // 32767, and one Previous gives 32766.
        run.state().currentQuestion = 32766;
        run.click("Form48", Next, 3);
        QCOMPARE(run.current(), std::numeric_limits<qint16>::max());
        run.click("Form48", Previous);
        QCOMPARE(run.current(), 32766);
    }

    void demoShowsItsNoticeOutsideItsFiveTasks()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        // Four Next clicks from task 1 reach task 5; the next click moves to 6, where the notice
        // stands in for the question.
        run.click("Form2", Next, 4);
        QCOMPARE(run.text("Form2"), run.questionText(5));
        run.click("Form2", Next);
        QCOMPARE(run.current(), 6);
        QCOMPARE(run.text("Form2"), DemoLimitNotice);
        // At 6, redo and Mark keep the notice and change no status from 6 to 40, while task 5
        // stays viewed.
        run.click("Form2", "Command6"); // redo
        run.click("Form2", Mark);
        QCOMPARE(run.text("Form2"), DemoLimitNotice);
        QCOMPARE(run.status("Form30", 5), QuestionStatus::Viewed);
        for (int k = 6; k <= 40; ++k)
            QCOMPARE(run.status("Form30", k), QuestionStatus::NotViewed);
        run.click("Form2", Previous);
        QCOMPARE(run.text("Form2"), run.questionText(5));
    }

    // Redo turns a marked demo question back into viewed and shows its text again.
    void demoRedoShowsTheQuestionAgainAsViewed()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        run.click("Form2", Mark);
        QCOMPARE(run.status("Form30", 1), QuestionStatus::Marked);
        run.click("Form2", "Command6");
        QCOMPARE(run.status("Form30", 1), QuestionStatus::Viewed);
        QCOMPARE(run.text("Form2"), run.questionText(1));
    }

    // The key-point window tells that a chapter is over when the slot after the chapter's
    // last question is empty and a threshold at or above that question is passed.
    void keyPointEndNotice_data()
    {
        // size is the question count of the fixture bank's single chapter.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("firstNotice"); // 0: never
        // The first notice comes at the smallest listed threshold above the size: sizes 1 and 6
        // both see it first at 7, and size 30 only at 35. Sizes of 35 and above never see it.
        QTest::newRow("1") << 1 << 7;
        QTest::newRow("6") << 6 << 7;
        QTest::newRow("10") << 10 << 11;
        QTest::newRow("14") << 14 << 15;
        QTest::newRow("17") << 17 << 18;
        QTest::newRow("18") << 18 << 19;
        QTest::newRow("22") << 22 << 23;
        QTest::newRow("24") << 24 << 25;
        QTest::newRow("28") << 28 << 29;
        QTest::newRow("30") << 30 << 35;
        QTest::newRow("34") << 34 << 35;
        QTest::newRow("35") << 35 << 0;
        QTest::newRow("50") << 50 << 0;
    }
    void keyPointEndNotice()
    {
        QFETCH(int, size);
        QFETCH(int, firstNotice);
        // A bank with a single chapter of the given size drives the key-point window.
        const QuestionBank bank = fixtureBank({size});
        TestRun run(bank);
        openChapter(run.host(), run.state(), bank, 1);
        // The walk runs up to 53, beyond MaxQuestionNumber; beyond it the number still rises but
        // the text stays as it was.
        for (int n = 2; n <= 53; ++n) {
            const QString before = run.text("Form16");
            run.click("Form16", Next);
            QCOMPARE(run.current(), n);
            if (firstNotice && n >= firstNotice)
                QCOMPARE(run.text("Form16"), QStringLiteral("试题完毕！"));
            else if (n <= MaxQuestionNumber)
                QCOMPARE(run.text("Form16"), run.questionText(n));
            else
                QCOMPARE(run.text("Form16"), before);
        }
        if (firstNotice) {
            // From 53, stepping back 53 - size times lands on the chapter's last question; with
            // size 10 that is 43 clicks back to question 10.
            run.click("Form16", Previous, 53 - size);
            QCOMPARE(run.text("Form16"), run.questionText(size));
        }
    }

    // Each chapter ends right after its last question, except chapter 1, whose 36 questions
    // lie above every threshold.
    void realChaptersEndAfterTheirLastQuestion_data()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 1; chapter <= ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter;
    }
    void realChaptersEndAfterTheirLastQuestion()
    {
        QFETCH(int, chapter);
        TestRun run;
        openChapter(run.host(), run.state(), run.builtInBank(), chapter);
        const int size = run.builtInBank().chapter(chapter).size();
        run.click("Form16", Next, size - 1);
        QCOMPARE(run.text("Form16"), run.builtInBank().chapter(chapter).last().question);
        run.click("Form16", Next);
        QCOMPARE(run.text("Form16"), chapter == 1 ? QString() : QStringLiteral("试题完毕！"));
        // The rest of the clicks, up to MaxQuestionNumber, must leave the same result.
        run.click("Form16", Next, MaxQuestionNumber - size);
        QCOMPARE(run.text("Form16"), chapter == 1 ? QString() : QStringLiteral("试题完毕！"));
    }

    void chapterOneRunsOnIntoTheEmptySlotsAndColoursHiddenNumbers()
    {
        TestRun run;
        run.openQuestionWindow("Form16");
        // 36 clicks reach slot 37, the first empty one; it counts as viewed even though its number
        // label is hidden.
        run.click("Form16", Next, 36);
        QCOMPARE(run.current(), 37);
        QCOMPARE(run.text("Form16"), QString());
        QCOMPARE(run.status("Form3", 37), QuestionStatus::Viewed);
        QVERIFY(run.numberLabel("Form3", 37)->isHidden());
    }

    void chapterOneShowsQuestionsLeftOverFromAMockSet()
    {
        TestRun run;
        run.host().show("Form48");
        // Command4 returns from practice, which has filled the slots from mock set 1. Chapter 1
        // then shows that set's question at index 36 in its empty slot 37.
        run.click("Form48", "Command4");
        run.openQuestionWindow("Form16");
        run.click("Form16", Next, 36);
        QCOMPARE(run.text("Form16"), run.builtInBank().mockSet(1).at(36).question);
    }

    void chooseShowsThePanelInPlaceOfTheWindow()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", Next, 2);
        run.click("Form48", Choose);
        // Only the panel is shown; the window stays loaded and the current question is unchanged.
        QCOMPARE(run.shown(), QStringList{"Form49"});
        QVERIFY(run.host().isLoaded("Form48"));
        QCOMPARE(run.current(), 3);
        // The panel shows up in the window's place on the screen.
        QCOMPARE(run.host().touch("Form49")->geometry().topLeft(), QPoint(6045 / 15, 6435 / 15));
    }

    void practiceReturnGoesBackToTheSetChoiceKeepingTheTables()
    {
        TestRun run;
        run.host().show("Form10");
        // Picks set 3 in the set choice; Command2 then opens the practice window on it.
        run.host().control<QComboBox>("Form10", "Combo1")->setCurrentText(setName(3));
        run.click("Form10", "Command2");
        run.click("Form48", Next);
        run.click("Form48", "Command4");
        // Returning resets the number to 0, shows only the set choice, unloads the window and its
        // panel and keeps the chosen set.
        QCOMPARE(run.current(), 0);
        QCOMPARE(run.shown(), QStringList{"Form10"});
        QVERIFY(!run.host().isLoaded("Form48"));
        QVERIFY(!run.host().isLoaded("Form49"));
        QCOMPARE(run.host().control<QComboBox>("Form10", "Combo1")->currentText(), setName(3));
        // The tables survive the return: slot 40 still holds set 3's fortieth question, at index
        // 39.
        QCOMPARE(run.questionText(40), run.builtInBank().mockSet(3).at(39).question);
    }

    void keyPointReturnEmptiesTheTables()
    {
        TestRun run;
        // Every slot holds a text from earlier exercises, above the chapter's 36 as well.
        for (int k = 1; k <= MaxQuestionNumber; ++k) {
            // Every slot up to MaxQuestionNumber is filled, above the chapter's 36 as well, so the
            // clearing is checked over the whole range.
            run.state().questionText.set(k, QStringLiteral("早先的第%1题").arg(k));
            run.state().solutionSteps.set(k, QStringLiteral("早先的第%1题的步骤").arg(k));
        }
        run.openQuestionWindow("Form16");
        QCOMPARE(run.questionText(37), QStringLiteral("早先的第37题"));
        // Command4 is the key-point window's return; unlike practice, it must empty every slot and
        // unload both the window and its panel Form3.
        run.click("Form16", "Command4");
        QCOMPARE(run.current(), 0);
        for (int k = 1; k <= MaxQuestionNumber; ++k)
            QVERIFY2(run.questionText(k).isEmpty() && run.solutionSteps(k).isEmpty(),
                     qPrintable(QStringLiteral("slot %1 still holds a text").arg(k)));
        QVERIFY(!run.host().isLoaded("Form16"));
        QVERIFY(!run.host().isLoaded("Form3"));
    }

    void rightPressOpensOnlyTheOneItemMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::newRow("mock exam") << "Form46"
                                   << "内容不可复制或更改";
        QTest::newRow("practice") << "Form48"
                                  << "内容不可复制或更改";
        QTest::newRow("key point") << "Form16"
                                   << "内容不可复制";
    }
    void rightPressOpensOnlyTheOneItemMenu()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        TestRun run;
        run.openQuestionWindow(window);
        // A right press on the question box must open the window's own one-item menu.
        run.rightPress(window, "Text1");
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("popmenu"));
        QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), item);
        // Triggering the single item must leave the question text unchanged.
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(run.text(window), run.questionText(1));
    }

    // A right press while another button is held is no plain right click: no menu opens.
    void rightPressWithAnotherButtonHeldOpensNoMenu()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        QWidget *viewport = run.host().control<LockedTextBox>("Form48", "Text1")->viewport();
        // The left button is held when the right one goes down, so the press is no plain right
        // click.
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // Buttons are released in reverse order so that no pressed button is left over.
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, 5));
    }

    void demoTextKeepsTheStandardContextMenu()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        auto *box = run.host().control<LockedTextBox>("Form2", "Text1");
        // The demo box keeps Qt's default context menu policy, and the demo window has no popmenu
        // of its own.
        QCOMPARE(box->contextMenuPolicy(), Qt::DefaultContextMenu);
        QVERIFY(!run.host().touch("Form2")->findChild<QMenu *>("popmenu"));
    }

    void textCanBeSelectedButNotEdited()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        auto *box = run.host().control<LockedTextBox>("Form48", "Text1");
        box->setFocus();
        // Typed keys must not change the box's value, while selectAll still selects the whole
        // question.
        QTest::keyClicks(box, "abc");
        QCOMPARE(box->value(), run.questionText(1));
        box->selectAll();
        QCOMPARE(box->textCursor().selectedText(), run.questionText(1));
    }
};

// As in the platform test, the moc include that follows is required for a Q_OBJECT class defined
// in this .cpp file.
TRAINER_TEST_MAIN(QuestionWindowTest)
#include "tst_questionwindow.moc"
