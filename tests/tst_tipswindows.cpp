/*
 * Tests the two tips windows and the solution-steps viewer that the question windows open. Each
 * test builds its own TestRun, opens a question window through it, presses buttons by name and
 * then checks which windows the host has loaded or shown, their text and their shape. Form48 and
 * Form16 share the tips window Form13, and Form46 and Form2 share Form27. All four question
 * windows act on the one viewer, Form31. cleanup runs after every test function, so the next test
 * starts from its own fresh run.
 */
#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "platform/windowhost.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>

using namespace Trainer;

namespace {

// Both navigation buttons are named Command1 and differ only by the index in parentheses: index 0
// moves forward, index 1 moves back.
const QString Next = QStringLiteral("Command1(0)");
const QString Previous = QStringLiteral("Command1(1)");
const QString Steps = QStringLiteral("Command8");
const QString Back = QStringLiteral("Command4");
// One viewer, used by all four question windows; the tests look it up by this name in the host.
const QString Viewer = QStringLiteral("Form31");

// clang-format off
const QString PracticeTips = QStringLiteral(
    "  1、当题框有碍于您答题时，您可以将其最小化，并可恢复原状态，或者用鼠标将题框拖动到任意位置。\r\n  \r\n"
    "  2、当您做完一题时，可以按“下一题”按钮继续作答，也可以按“上一题”按钮回到上一道题目，还可以通过“选题”按钮，在“选题面板”中选择您希望作答的题目。\r\n  \r\n"
    "  3、每浏览或做完一题，系统将“选题面板”中相应的题号按钮置为绿色，绿色表示您已经浏览或作答过本题；如果遇到有疑问、或不会做的题目而暂时不作答、或答不完全、或自己不熟悉的题目时，您可以按“标识本题”按钮后继续做下一题目，系统将“选题面板”中您标识过的题号按钮置为红色，您可以在需要的时候通过“选题面板”再回到该题目。");

// Compared whole against Form27's text; it differs from PracticeTips in its third point and adds
// points 4 to 6, so the two tips windows cannot be confused.
const QString ExamTips = QStringLiteral(
    "  1、当题框有碍于您答题时，您可以将其最小化，并可恢复原状态，或者用鼠标将题框拖动到任意位置。\r\n  \r\n"
    "  2、当您做完一题时，可以按“下一题”按钮继续作答，也可以按“上一题”按钮回到上一道题目，还可以通过“选题”按钮，在“选题面板”中选择您希望作答的题目。\r\n  \r\n"
    "  3、每浏览或做完一题，系统将“选题面板”中相应的题号按钮置为绿色，绿色表示您已经浏览或作答过本题；如果遇到有疑问或不会做的题目而暂时不作答或答不完全时，您可以按“标识本题”按钮后继续做下一题目，系统将“选题面板”中您标识过的题号按钮置为红色，您可以在需要的时候通过“选题面板”再回到该题目。\r\n  \r\n"
    "  4、在答题过程中，如果您想重做某一题，按“重做本题”按钮，系统将回到该题的初始状态，并重新记录您对该题的作答过程。\r\n  \r\n"
    "  5、如果题目要求输入文字，请您使用鼠标点击题框右下角的弹出式菜单切换输入法。\r\n  \r\n"
    "  6、在题框下的状态栏中显示您的剩余作答时间。");
// clang-format on

QString tipsButtonOf(const QString &window)
{
    // The timed windows Form46 and Form2 use Command4 for tips and the others use Command5. On
    // Form48 and Form16, Command4 is Back, so tipsButtonOf("Form48") gives "Command5".
    return window == "Form46" || window == "Form2" ? QStringLiteral("Command4")
                                                   : QStringLiteral("Command5");
}

// The list is taken by value and sorted, so an expected list can be written in any order. The
// QCOMPARE with run.shown() is order-sensitive, and these tests expect shown() in sorted order.
QStringList sorted(QStringList windows)
{
    windows.sort();
    return windows;
}

// The two question windows with a steps button.
void addStepsWindowRows()
{
    // The helper adds the column as well as the rows, so the _data functions that call it add
    // nothing else.
    QTest::addColumn<QString>("window");
    QTest::newRow("practice") << QStringLiteral("Form48");
    QTest::newRow("key point") << QStringLiteral("Form16");
}

} // namespace

class TipsWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, before the next one builds a TestRun of its own.
    void cleanup() { TestRun::flushDeletes(); }

    void tipsButtonShowsTheFixedTips_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("tips");
        // Columns are window, expected text and then tips window, in the order the
        // QTest::addColumn calls above declare them.
        QTest::newRow("practice") << "Form48" << PracticeTips << "Form13";
        QTest::newRow("key point") << "Form16" << PracticeTips << "Form13";
        QTest::newRow("mock exam") << "Form46" << ExamTips << "Form27";
        QTest::newRow("demo") << "Form2" << ExamTips << "Form27";
    }
    void tipsButtonShowsTheFixedTips()
    {
        QFETCH(QString, window);
        QFETCH(QString, expected);
        QFETCH(QString, tips);
        TestRun run;
        run.openQuestionWindow(window);
        // The tips window is not loaded until the first click.
        QVERIFY(!run.host().isLoaded(tips));
        run.click(window, tipsButtonOf(window));
        QCOMPARE(run.shown(), sorted({tips, window}));
        QCOMPARE(run.text(tips), expected);
        // Opening tips leaves the question window on question 1.
        QCOMPARE(run.text(window), run.questionText(1));
        QCOMPARE(run.current(), 1);

        // A second click while the tips are shown leaves their text as it was.
        run.click(window, tipsButtonOf(window));
        QCOMPARE(run.text(tips), expected);

        // A title-bar close unloads the tips without ending the program, and the next click loads
        // them again with the same fixed text.
        run.host().touch(tips)->close();
        QVERIFY(!run.host().isLoaded(tips));
        QVERIFY(!run.desktop().quitRequested());
        run.click(window, tipsButtonOf(window));
        QVERIFY(run.host().isShown(tips));
        QCOMPARE(run.text(tips), expected);
    }

    void tipsWindowsHaveTheirOwnShape_data()
    {
        QTest::addColumn<QString>("tips");
        QTest::addColumn<Qt::WindowType>("kind");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QRect>("clientArea");
        // Practice tips are a Tool window moved to a fixed place. Exam tips are a plain Window
        // that is never moved, so for them only the size, 301 by 306, is checked.
        QTest::newRow("practice tips") << "Form13" << Qt::Tool << true << QRect(136, 155, 296, 303);
        QTest::newRow("exam tips") << "Form27" << Qt::Window << false << QRect(0, 0, 301, 306);
    }
    void tipsWindowsHaveTheirOwnShape()
    {
        QFETCH(QString, tips);
        QFETCH(Qt::WindowType, kind);
        QFETCH(bool, placed);
        QFETCH(QRect, clientArea);
        TestRun run;
        QWidget *window = run.host().touch(tips);
        QCOMPARE(window->windowTitle(), QStringLiteral("操作提示"));
        QCOMPARE(window->windowType(), kind);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(run.desktop().callsOf("topmost").isEmpty());
        QCOMPARE(window->testAttribute(Qt::WA_Moved), placed);
        if (placed)
            QCOMPARE(window->geometry(), clientArea);
        QCOMPARE(window->size(), clientArea.size());
        // Equal minimum and maximum sizes keep the window at its fixed size.
        QCOMPARE(window->minimumSize(), window->maximumSize());

        auto *box = run.host().control<LockedTextBox>(tips, "Text1");
        QCOMPARE(box->pos(), QPoint(0, 0));
        QVERIFY(box->width() >= 297 && box->height() >= 305);
        // The text box sits at the window's origin and covers its whole client area.
        QVERIFY(box->geometry().contains(window->rect()));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // No font is set on the box itself, so it takes its font from its parent.
        QVERIFY(!box->testAttribute(Qt::WA_SetFont));
        // The standard context menu of a text box; it is not opened here, as it would block.
        QCOMPARE(box->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(box->viewport()->contextMenuPolicy(), Qt::DefaultContextMenu);
        // Unlike the viewer, the tips windows carry no one-item popmenu.
        QVERIFY(!window->findChild<QMenu *>("popmenu"));
    }

    // Each tips window is one window, shared by the question windows that open it; it stays
    // when the window that opened it goes.
    void tipsWindowIsSharedByItsQuestionWindows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("tips");
        QTest::newRow("mock exam, then demo") << "Form46"
                                              << "Form2"
                                              << "Form27";
        QTest::newRow("demo, then mock exam") << "Form2"
                                              << "Form46"
                                              << "Form27";
        QTest::newRow("practice, then key point") << "Form48"
                                                  << "Form16"
                                                  << "Form13";
    }
    void tipsWindowIsSharedByItsQuestionWindows()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, tips);
        TestRun run;
        run.openQuestionWindow(first);
        run.click(first, tipsButtonOf(first));
        // A QPointer goes null if its window is deleted, so the later comparison fails if the tips
        // were destroyed and built again.
        const QPointer<QWidget> opened = run.host().touch(tips);
        const QString text = run.text(tips);
        // Unloading the window that opened the tips must leave them on screen.
        run.host().unload(first);
        run.openQuestionWindow(second);
        QVERIFY(run.host().isShown(tips));
        run.click(second, tipsButtonOf(second));
        QCOMPARE(run.host().touch(tips), opened.data());
        QVERIFY(run.host().isShown(tips));
        QCOMPARE(run.text(tips), text);
    }

    void returnLeavesStepsAndTipsAsTheyWere_data() { addStepsWindowRows(); }
    void returnLeavesStepsAndTipsAsTheyWere()
    {
        QFETCH(QString, window);
        TestRun run;
        run.openQuestionWindow(window);
        // Two presses of Next move from question 1 to question 3.
        run.click(window, Next, 2);
        run.click(window, tipsButtonOf(window));
        run.click(window, Steps);
        const QString steps = run.solutionSteps(3);
        QVERIFY(!steps.isEmpty());
        // Back unloads the question window, but the tips and the viewer stay, with their text
        // unchanged.
        run.click(window, Back);
        QVERIFY(!run.host().isLoaded(window));
        QVERIFY(run.host().isShown("Form13"));
        QVERIFY(run.host().isShown(Viewer));
        QCOMPARE(run.text("Form13"), PracticeTips);
        QCOMPARE(run.text(Viewer), steps);
    }

    void stepsViewerHasItsOwnShape()
    {
        TestRun run;
        QWidget *viewer = run.host().touch(Viewer);
        QVERIFY(!viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("提示"));
        QCOMPARE(viewer->windowType(), Qt::Window);
        QVERIFY(!(viewer->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(viewer->windowFlags() & Qt::WindowStaysOnTopHint));
        // The viewer has a fixed place and size, unlike the exam tips.
        QCOMPARE(viewer->geometry(), QRect(270, 289, 531, 195));
        QCOMPARE(backColor(viewer), storedColor(0x00C0E0FF));
        auto *box = run.host().control<LockedTextBox>(Viewer, "Text1");
        QCOMPARE(box->geometry(), QRect(8, 8, 513, 177));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Before any steps are written, the box holds its design text, Text1.
        QCOMPARE(box->value(), QStringLiteral("Text1"));
    }

    void stepsButtonShowsTheStepsOfTheQuestionOnShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("number");
        QTest::newRow("practice 1") << "Form48" << 1;
        QTest::newRow("practice 40") << "Form48" << 40;
        QTest::newRow("key point 1") << "Form16" << 1;
        QTest::newRow("key point 36") << "Form16" << 36;
    }
    void stepsButtonShowsTheStepsOfTheQuestionOnShow()
    {
        QFETCH(QString, window);
        QFETCH(int, number);
        TestRun run;
        run.openQuestionWindow(window);
        // Starting from question 1, number - 1 presses of Next reach the question under test; for
        // practice 40 that is 39 presses.
        run.click(window, Next, number - 1);
        run.click(window, Steps);
        QCOMPARE(run.shown(), sorted({window, Viewer}));
        QCOMPARE(run.text(Viewer), run.solutionSteps(number));
        QVERIFY(!run.text(Viewer).isEmpty());
        QCOMPARE(run.text(window), run.questionText(number));
        QCOMPARE(run.current(), number);
    }

    // Past the window's last number the viewer shows what it already holds.
    void stepsButtonOutsideTheRange_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("lastNumber");
        QTest::addColumn<bool>("writtenBefore");
        QTest::newRow("practice, never written") << "Form48" << 40 << false;
        QTest::newRow("practice, written at 40") << "Form48" << 40 << true;
        QTest::newRow("key point, never written") << "Form16" << 50 << false;
        QTest::newRow("key point, written at 50") << "Form16" << 50 << true;
    }
    void stepsButtonOutsideTheRange()
    {
        QFETCH(QString, window);
        QFETCH(int, lastNumber);
        QFETCH(bool, writtenBefore);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, Next, lastNumber - 1);
        if (writtenBefore)
            run.click(window, Steps);
        const QString expected = writtenBefore ? run.solutionSteps(lastNumber) : "Text1";
        // One Next from the last question moves current past the range, to 41 for practice, and
        // hides the viewer. Steps then shows the viewer without writing to it, so it keeps either
        // Text1 or the last steps written.
        run.click(window, Next);
        QCOMPARE(run.current(), lastNumber + 1);
        QVERIFY(!run.host().isShown(Viewer));
        run.click(window, Steps);
        QVERIFY(run.host().isShown(Viewer));
        QCOMPARE(run.text(Viewer), expected);
    }

    void numberChosenOnThePanelLeavesTheViewerAsItWas_data() { addStepsWindowRows(); }
    void numberChosenOnThePanelLeavesTheViewerAsItWas()
    {
        QFETCH(QString, window);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, Steps);
        const QString first = run.solutionSteps(1);
        // The window is marked first, then the choose panel is opened while the viewer is still on
        // screen.
        run.click(window, "Command2"); // mark
        run.click(window, "Command3"); // choose
        QVERIFY(run.host().isShown(Viewer));
        // Choosing 5 on the panel moves the window to question 5, but the viewer keeps question
        // 1's steps until Steps is pressed again.
        run.clickNumber(TestRun::panelOf(window), 5);
        QCOMPARE(run.text(window), run.questionText(5));
        QCOMPARE(run.shown(), sorted({window, Viewer}));
        QCOMPARE(run.text(Viewer), first);
        run.click(window, Steps);
        QCOMPARE(run.text(Viewer), run.solutionSteps(5));
    }

    // Every question window hides the viewer first on "上一题" and "下一题", also one that
    // an earlier practice run left on screen.
    void navigationHidesTheViewer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        // Each of the four windows gets two rows, one for each navigation button.
        for (const QString window : {"Form48", "Form16", "Form46", "Form2"}) {
            QTest::addRow("%s next", qPrintable(window)) << window << Next;
            QTest::addRow("%s previous", qPrintable(window)) << window << Previous;
        }
    }
    void navigationHidesTheViewer()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        TestRun run;
        run.openQuestionWindow("Form48");
        // Six presses of Next reach question 7, whose steps fill the viewer.
        run.click("Form48", Next, 6);
        run.click("Form48", Steps);
        const QString steps = run.text(Viewer);
        if (window != "Form48") {
            // For every other window, Form48 is closed by Back first, so the viewer it filled is
            // still on screen when that window opens.
            run.click("Form48", Back);
            run.openQuestionWindow(window);
        }
        QVERIFY(run.host().isShown(Viewer));
        run.click(window, button);
        // Navigation hides the viewer without unloading it, so its steps are kept.
        QVERIFY(run.host().isLoaded(Viewer));
        QVERIFY(!run.host().isShown(Viewer));
        QCOMPARE(run.text(Viewer), steps);
    }

    void timedWindowCreatesTheViewerHiddenForALaterPractice_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("mock exam") << "Form46";
        QTest::newRow("demo") << "Form2";
    }
    void timedWindowCreatesTheViewerHiddenForALaterPractice()
    {
        QFETCH(QString, window);
        TestRun run;
        run.openQuestionWindow(window);
        // Opening a timed window does not create the viewer; its first Previous does, and keeps it
        // hidden with its design text.
        QVERIFY(!run.host().isLoaded(Viewer));
        run.click(window, Previous);
        QVERIFY(run.host().isLoaded(Viewer));
        QVERIFY(!run.host().isShown(Viewer));
        QCOMPARE(run.text(Viewer), QStringLiteral("Text1"));
        const QPointer<QWidget> created = run.host().touch(Viewer);

        run.host().unload(window);
        run.openQuestionWindow("Form48");
        run.click("Form48", Steps);
        // The hidden viewer made by the timed window is the same object that Form48 later fills
        // and shows.
        QCOMPARE(run.host().touch(Viewer), created.data());
        QVERIFY(run.host().isShown(Viewer));
        QCOMPARE(run.text(Viewer), run.solutionSteps(1));
    }

    void closedViewerComesBackWithItsDesignText()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", Steps);
        // A title-bar close unloads the viewer without ending the program.
        run.host().touch(Viewer)->close();
        QVERIFY(!run.host().isLoaded(Viewer));
        QVERIFY(!run.desktop().quitRequested());
        run.click("Form48", Next);
        QVERIFY(!run.host().isShown(Viewer));
        // After that close the viewer comes back with Text1 rather than the steps it last showed.
        QCOMPARE(run.text(Viewer), QStringLiteral("Text1"));
    }

    void rightPressOnTheStepsOpensOnlyTheOneItemMenu()
    {
        TestRun run;
        run.openQuestionWindow("Form48");
        run.click("Form48", Steps);
        // The viewer's own one-item popmenu opens here, not a text box's standard menu.
        run.rightPress(Viewer, "Text1");
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("popmenu"));
        QCOMPARE(menu->title(), QStringLiteral("快捷菜单"));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("内容不可改动"));
        // Choosing its only item leaves the steps and the shown windows unchanged; the menu is
        // then closed by hand, as it stays the active popup.
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(run.text(Viewer), run.solutionSteps(1));
        QCOMPARE(run.shown(), sorted({"Form48", Viewer}));
    }
};

TRAINER_TEST_MAIN(TipsWindowsTest)
#include "tst_tipswindows.moc"
