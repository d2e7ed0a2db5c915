#include "testmain.h"
#include "testrun.h"

#include "platform/windowhost.h"

#include <QApplication>
#include <QTest>

#include <functional>

using namespace Trainer;

namespace {

struct WindowKeys
{
    const char *window;
    // The control the window opens with, then each further control that Tab reaches, in order.
    QStringList tabOrder;
};

const QStringList ExamRows = {"Command1(1)", "Command1(0)", "Command2", "Command3",
                              "Text1",       "Command7",    "Command5", "Command4"};
const QStringList PracticeRows = {"Command1(1)", "Command1(0)", "Command2", "Command3",
                                  "Text1",       "Command8",    "Command5", "Command4"};
const QStringList DemoRows = {"Command1(1)", "Command1(0)", "Command6", "Command2", "Command3",
                              "Text1",       "Command7",    "Command5", "Command4"};

// Every window of the program. Pictures, labels, click areas, drawn lines and the time bar take
// no focus, so a window built of those alone has no Tab order.
const WindowKeys Windows[] = {
    {"Form1", {"Command4", "Command3"}},
    {"Form59", {"Command1", "Command4", "Command2", "Command7"}},
    {"Form6", {}},
    {"Form43", {"Option1(0)", "Command4", "Command1"}},
    {"Form10", {"Combo1", "Command2", "Command1"}},
    // The chapters are numbered down the columns: Tab follows their numbers, then "返回".
    {"Form47",
     {"Command1", "Command2", "Command3", "Command4", "Command9", "Command5", "Command6",
      "Command8", "Command7"}},
    {"Form44", {"Text1", "Text2"}},
    {"Form12", {"Text1", "Text2"}},
    {"Form45", {}},
    {"Form14", {}},
    {"Form4", {"Command1", "Command3", "Command4", "Command5", "Command6", "Command2"}},
    {"Form26", {"Text1", "Command2"}},
    {"Form46", ExamRows},
    {"Form48", PracticeRows},
    {"Form16", PracticeRows},
    {"Form2", DemoRows},
    {"Form5", {"Command5"}},
    {"Form49", {"Command5"}},
    {"Form3", {"Command5"}},
    {"Form30", {"Command5"}},
    {"Form13", {"Text1"}},
    {"Form27", {"Text1"}},
    {"Form31", {"Text1"}},
    {"Form17", {"Command1"}},
    {"Form50", {"Command1", "Command2"}},
    {"Form22", {"Command1", "Command2"}},
    {"Form51", {"Command2", "Command1"}},
    {"Form53", {}},
    {"Form21", {}},
    {"Form52", {"Text1", "Command5"}},
};

// The window on screen as its opener shows it (the key-point window on chapter 1), and active,
// as the window system makes a window that comes up.
QWidget *openActive(TestRun &run, const QString &window)
{
    run.openQuestionWindow(window);
    QWidget *widget = run.host().touch(window);
    QApplication::setActiveWindow(widget);
    return widget;
}

QString focusedControl(const QWidget *window)
{
    const QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("(nothing)");
    if (focused->window() != window)
        return QStringLiteral("(another window: %1)").arg(focused->window()->objectName());
    return focused->objectName();
}

// Whether the focused control shows that it has the focus: drawn without it, it looks different.
bool showsItsFocus(QWidget *control)
{
    const QImage focused = control->grab().toImage();
    control->clearFocus();
    const QImage unfocused = control->grab().toImage();
    control->setFocus();
    return focused != unfocused;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *focused = QApplication::focusWidget())
        QTest::keyClick(focused, key, modifiers);
}

// From the control the window opened with, presses Tab until as many controls as asked for have
// had the focus; hands each of them to visit while it has it.
QStringList tabThrough(const QWidget *window, qsizetype controls,
                       const std::function<void(QWidget *)> &visit = {})
{
    QStringList reached;
    for (qsizetype i = 0; i < controls; ++i) {
        if (i > 0)
            press(Qt::Key_Tab);
        reached << focusedControl(window);
        if (visit && QApplication::focusWidget())
            visit(QApplication::focusWidget());
    }
    return reached;
}

// A window with a button in focus, reached as a user reaches it, and what a press of that button
// leaves on screen.
struct EnterCase
{
    const char *name;
    // Opened as their openers open them, in this order; none: the program's start.
    QStringList opened;
    // Then clicked, each "window.control".
    QStringList clicks;
    const char *window;
    // Tab presses from the control the window opens with to the button.
    int tabs;
    const char *button;
    QStringList shownAfter;
    QStringList unloadedAfter;
};

const EnterCase EnterCases[] = {
    {"start window", {}, {}, "Form1", 0, "Command4", {"Form59"}, {"Form1"}},
    {"main menu", {}, {"Form1.Command4"}, "Form59", 0, "Command1", {"Form4"}, {}},
    {"mode choice",
     {},
     {"Form1.Command4", "Form59.Command2"},
     "Form43",
     1,
     "Command4",
     {"Form10"},
     {}},
    {"set choice",
     {},
     {"Form1.Command4", "Form59.Command2", "Form43.Command4"},
     "Form10",
     1,
     "Command2",
     {"Form48"},
     {}},
    {"hand-in box",
     {"Form46"},
     {"Form46.Command7"},
     "Form50",
     0,
     "Command1",
     {"Form51"},
     {"Form50"}},
    {"alarm", {"Form46", "Form17"}, {}, "Form17", 0, "Command1", {"Form46"}, {"Form17"}},
    {"mock-exam panel", {"Form46"}, {"Form46.Command3"}, "Form5", 0, "Command5", {"Form46"}, {}},
    {"practice panel", {"Form48"}, {"Form48.Command3"}, "Form49", 0, "Command5", {"Form48"}, {}},
    {"key-point panel", {"Form16"}, {"Form16.Command3"}, "Form3", 0, "Command5", {"Form16"}, {}},
    {"demo panel", {"Form2"}, {"Form2.Command3"}, "Form30", 0, "Command5", {"Form2"}, {}},
};

void addEveryWindow()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("tabOrder");
    for (const WindowKeys &keys : Windows)
        QTest::newRow(keys.window) << QString::fromLatin1(keys.window) << keys.tabOrder;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void everyWindowHasItsKeys()
    {
        TestRun run;
        QStringList listed;
        for (const WindowKeys &keys : Windows)
            listed << QString::fromLatin1(keys.window);
        listed.sort();
        QCOMPARE(listed, run.host().registeredWindows());
    }

    void opensOnItsStartControlAndTabFollowsTheScreen_data() { addEveryWindow(); }
    void opensOnItsStartControlAndTabFollowsTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, tabOrder);
        TestRun run;
        QWidget *widget = openActive(run, window);
        QVERIFY(widget->isActiveWindow());
        if (tabOrder.isEmpty()) {
            press(Qt::Key_Tab);
            QCOMPARE(focusedControl(widget), QStringLiteral("(nothing)"));
            return;
        }
        QCOMPARE(tabThrough(widget, tabOrder.size()), tabOrder);
        // Round to the start again, and back from there to the last.
        press(Qt::Key_Tab);
        QCOMPARE(focusedControl(widget), tabOrder.first());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedControl(widget), tabOrder.last());
    }

    void focusedControlIsDrawnAsSuch_data() { addEveryWindow(); }
    void focusedControlIsDrawnAsSuch()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, tabOrder);
        TestRun run;
        QWidget *widget = openActive(run, window);
        QStringList unseen;
        tabThrough(widget, tabOrder.size(), [&unseen](QWidget *control) {
            if (!showsItsFocus(control))
                unseen << control->objectName();
        });
        QCOMPARE(unseen.join(QLatin1Char(' ')), QString());
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (int row = 0; row < int(std::size(EnterCases)); ++row) {
            QTest::addRow("%s, Return", EnterCases[row].name)
                << row << int(Qt::Key_Return) << Qt::KeyboardModifiers();
            QTest::addRow("%s, keypad Enter", EnterCases[row].name)
                << row << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        }
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const EnterCase &test = EnterCases[row];
        TestRun run;
        if (test.opened.isEmpty())
            run.start();
        for (const QString &window : test.opened)
            run.openQuestionWindow(window);
        for (const QString &click : test.clicks)
            run.click(click.section('.', 0, 0), click.section('.', 1));
        TestRun::finishEvent();

        const QString window = QString::fromLatin1(test.window);
        QVERIFY2(run.host().isShown(window), qPrintable(window + " is not on screen"));
        QWidget *widget = run.host().touch(window);
        QApplication::setActiveWindow(widget);
        for (int i = 0; i < test.tabs; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focusedControl(widget), QString::fromLatin1(test.button));
        press(Qt::Key(key), modifiers);
        TestRun::finishEvent();

        QCOMPARE(run.shown(), test.shownAfter);
        for (const QString &window : test.unloadedAfter)
            QVERIFY2(!run.host().isLoaded(window), qPrintable(window + " is still loaded"));
    }
};

TRAINER_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
