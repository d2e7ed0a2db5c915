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
    {"Form47",
     {"Command1", "Command4", "Command6", "Command2", "Command9", "Command8", "Command3",
      "Command5", "Command7"}},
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
};

TRAINER_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
