/*
 * Checks the number panel that each question window opens with its Command3 button, across four
 * window and panel pairs. It covers the panel's layout and captions, and how clicking a number
 * moves the window to that question and records its status. It also covers the status colours, the
 * demo limit above five, which statuses survive unloads and closes, and when closing the panel
 * ends the program. Each test builds its own TestRun, and cleanup flushes deferred deletes after
 * every test so no widget from one test is still alive in the next.
 */
#include "testmain.h"
#include "testrun.h"

#include "bank/loaders.h"
#include "common/colors.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QPushButton>

using namespace Trainer;

namespace {

// Choose is clicked on the question windows and Back on the panels.
const QString Choose = QStringLiteral("Command3");
const QString Back = QStringLiteral("Command5");

} // namespace

class NumberPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    // Each row pairs a question window with its panel and the count of numbers that panel carries;
    // only the key-point panel has 50.
    void panelsShareOneDesign_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("numbers");
        QTest::newRow("mock exam") << "Form46"
                                   << "Form5" << 40;
        QTest::newRow("practice") << "Form48"
                                  << "Form49" << 40;
        QTest::newRow("key point") << "Form16"
                                   << "Form3" << 50;
        QTest::newRow("demo") << "Form2"
                              << "Form30" << 40;
    }
    void panelsShareOneDesign()
    {
        QFETCH(QString, window);
        QFETCH(QString, panel);
        QFETCH(int, numbers);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, Choose);
        // The widget returned here is the panel whose title, flags and controls are checked below;
        // the list check shows it is the only window left on screen.
        QWidget *shown = run.host().touch(panel);
        QCOMPARE(run.shown(), QStringList{panel});
        QCOMPARE(shown->windowTitle(), QStringLiteral("选题"));
        QVERIFY(!(shown->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(run.caption(panel, Back), QStringLiteral("返 回"));
        // Frame3 is the group box that must parent every number label; its background is compared
        // in the stored colour form.
        auto *grid = run.host().control<QGroupBox>(panel, "Frame3");
        QCOMPARE(backColor(grid), storedColor(0x00C0FFFF));
        // Labels run ten to a row, 32 px apart across and 24 px down, each 25 by 17 px: number 13
        // has k - 1 = 12, so column 2 and row 1, giving x = 16 + 64 = 80 and y = 16 + 24 = 40.
        for (int k = 1; k <= numbers; ++k) {
            QLabel *label = run.numberLabel(panel, k);
            QCOMPARE(label->text(), QString::number(k));
            QCOMPARE(label->parentWidget(), grid);
            QCOMPARE(label->geometry(),
                     QRect(16 + 32 * ((k - 1) % 10), 16 + 24 * ((k - 1) / 10), 25, 17));
        }
        // Equal counts rule out any label in the grid beyond the numbered ones.
        QCOMPARE(grid->findChildren<QLabel *>().size(), numbers);
    }

    // Rows include the mock exam panel's last number, 40, and 36, the highest number the key-point
    // panel leaves visible.
    void numberShowsItsQuestionInTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("number");
        QTest::newRow("practice 17") << "Form48"
                                     << "Form49" << 17;
        QTest::newRow("mock exam 40") << "Form46"
                                      << "Form5" << 40;
        QTest::newRow("key point 36") << "Form16"
                                      << "Form3" << 36;
        QTest::newRow("demo 5") << "Form2"
                                << "Form30" << 5;
    }
    void numberShowsItsQuestionInTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, panel);
        QFETCH(int, number);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, Choose);
        // The click must hide the panel and leave only its window shown, with that question's
        // text, the number recorded as Viewed and made current.
        run.clickNumber(panel, number);
        QCOMPARE(run.shown(), QStringList{window});
        QCOMPARE(run.text(window), run.questionText(number));
        QCOMPARE(run.status(panel, number), QuestionStatus::Viewed);
        QCOMPARE(run.current(), number);
    }

    void markedNumberTurnsGreenWhenChosen()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", "Command2");
        run.click("Form48", Choose);
        // Command2 is clicked before choosing, yet choosing number 1 still records it as Viewed.
        run.clickNumber("Form49", 1);
        QCOMPARE(run.status("Form49", 1), QuestionStatus::Viewed);
    }

    // The status colours as the user sees them on the numbers: &H00008000&, &H000000FF& and
    // &H00C0C0C0&, written out as red, green and blue.
    void numbersShowTheStatusColours()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", "Command1(0)");
        run.click("Form48", "Command2");
        run.click("Form48", Choose);
        // The panel is grabbed once; each probe maps a label point into window coordinates and
        // reads that pixel of the same image.
        const QImage panel = run.host().touch("Form49")->grab().toImage();
        const auto seen = [&](int number) {
            // A corner of the label, clear of its centred number.
            const QLabel *label = run.numberLabel("Form49", number);
            return QColor(panel.pixel(label->mapTo(label->window(), QPoint(2, 2))));
        };
        QCOMPARE(seen(1), QColor(0, 128, 0));
        QCOMPARE(seen(2), QColor(255, 0, 0));
        QCOMPARE(seen(3), QColor(192, 192, 192));
    }

    void returnBringsBackTheWindowUnchanged()
    {
        TestRun run;
        run.openQuestionWindow("Form46");
        run.click("Form46", "Command1(0)");
        run.click("Form46", "Command2");
        run.click("Form46", Choose);
        // Back must restore the window exactly as left: still on question 2, with number 2 Marked
        // rather than Viewed as a number click would record it.
        run.click("Form5", Back);
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QCOMPARE(run.text("Form46"), run.questionText(2));
        QCOMPARE(run.current(), 2);
        QCOMPARE(run.status("Form5", 2), QuestionStatus::Marked);
    }

    // 6 is the first number past the demo's limit, and 40 is its last.
    void demoNumbersAboveFiveOnlyShowTheNotice_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("6") << 6;
        QTest::newRow("23") << 23;
        QTest::newRow("40") << 40;
    }
    void demoNumbersAboveFiveOnlyShowTheNotice()
    {
        QFETCH(int, number);
        TestRun run;
        run.openQuestionWindow("Form2");
        run.click("Form2", "Command1(0)");
        run.click("Form2", Choose);
        // The click must change nothing but the window's text: no status, no current number, and
        // the panel is gone.
        run.clickNumber("Form30", number);
        QCOMPARE(run.shown(), QStringList{"Form2"});
        QCOMPARE(run.text("Form2"), DemoLimitNotice);
        QCOMPARE(run.status("Form30", number), QuestionStatus::NotViewed);
        QCOMPARE(run.current(), 2);
        run.click("Form2", "Command6"); // redo shows the question on record again
        QCOMPARE(run.text("Form2"), run.questionText(2));
    }

    void demoPanelKeepsItsColoursIntoTheNextDemo()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        // The panel is not loaded at first, yet number 2 must still read Viewed after Form2 is
        // unloaded and opened anew.
        QVERIFY(!run.host().isLoaded("Form30"));
        run.click("Form2", "Command1(0)");
        QCOMPARE(run.status("Form30", 1), QuestionStatus::NotViewed);
        QCOMPARE(run.status("Form30", 2), QuestionStatus::Viewed);
        run.host().unload("Form2");
        run.openQuestionWindow("Form2");
        QCOMPARE(run.status("Form30", 2), QuestionStatus::Viewed);
    }

    void keyPointPanelHidesTheNumbersAboveTheChapter()
    {
        TestRun run;
        run.openQuestionWindow("Form16");
        run.click("Form16", Choose);
        // Only numbers 1 to 36 may be visible on the key-point panel; every higher label up to
        // MaxQuestionNumber exists but is hidden.
        for (int k = 1; k <= MaxQuestionNumber; ++k)
            QCOMPARE(run.numberLabel("Form3", k)->isVisible(), k <= 36);
    }

    void numberOfAnUnloadedWindowLoadsItFirst()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", Choose);
        run.host().unload("Form48"); // as a time-out would
        // The click must load Form48 again and show question 7, while number 1, recorded before
        // the unload, stays Viewed.
        run.clickNumber("Form49", 7);
        QVERIFY(run.host().isShown("Form48"));
        QCOMPARE(run.text("Form48"), run.questionText(7));
        QCOMPARE(run.status("Form49", 1), QuestionStatus::Viewed);
        QCOMPARE(run.status("Form49", 7), QuestionStatus::Viewed);
        QCOMPARE(run.current(), 7);
    }

    void closedPanelComesBackGrey()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", "Command1(0)");
        run.host().show("Form10"); // something stays on screen
        run.click("Form48", Choose);
        // Since Form10 stays shown, this close unloads the panel without a quit; reopened, it must
        // show number 2 as NotViewed, unlike the demo panel whose statuses persist.
        run.host().touch("Form49")->close();
        QVERIFY(!run.host().isLoaded("Form49"));
        QVERIFY(!run.desktop().quitRequested());
        run.host().show("Form48");
        run.click("Form48", Choose);
        QCOMPARE(run.status("Form49", 2), QuestionStatus::NotViewed);
    }

    void closingThePanelWithNothingElseOnScreenEndsTheProgram()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", Choose);
        // With only the panel on screen, its close must request a quit and leave no window loaded.
        run.host().touch("Form49")->close();
        QVERIFY(run.desktop().quitRequested());
        QVERIFY(run.loaded().isEmpty());
    }
};

TRAINER_TEST_MAIN(NumberPanelTest)
#include "tst_numberpanel.moc"
