#include "testmain.h"
#include "testrun.h"

#include "common/constants.h"
#include "common/numberlabels.h"
#include "platform/windowhost.h"

#include <QPointer>
#include <QTimer>

using namespace Trainer;

namespace {

const QString Alarm = QStringLiteral("Form17");
const QString TimeOutText = QStringLiteral("时间已到，考试结束！");

QString count(TestRun &run, const QString &window)
{
    return run.caption(window, QStringLiteral("Label1"));
}

// The desktop's window colour, fixed for these tests to one that is not Qt's default white, so
// that an empty cell of the time bar is seen to show it.
const QColor WindowColour(255, 255, 225);
// A filled cell: &H00C00000&, dark blue.
const QColor FilledColour(0, 0, 192);

// The time bar as the window shows it, read off the rendered window: "#" for a filled cell, "."
// for an empty one, "?" for a cell in any other colour.
QString timeBar(TestRun &run, const QString &window)
{
    QWidget *shown = run.host().touch(window);
    const QImage picture = shown->grab().toImage();
    QString bar;
    for (int i = 0; i < 25; ++i) {
        const QWidget *cell =
            run.host().control<QWidget>(window, QStringLiteral("Text2(%1)").arg(i));
        const QPoint middle = cell->mapTo(shown, cell->rect().center());
        const QColor colour = picture.pixelColor(middle * picture.devicePixelRatio());
        bar += colour == FilledColour ? '#' : colour == WindowColour ? '.' : '?';
    }
    return bar;
}

// The bar with its first n cells filled.
QString bar(int n)
{
    return QString(n, '#') + QString(25 - n, '.');
}

QTimer *clockTimer(TestRun &run, const QString &window)
{
    return run.host().touch(window)->findChild<QTimer *>(QStringLiteral("Timer1"));
}

void tick(TestRun &run, const QString &window, int times)
{
    for (int i = 0; i < times; ++i)
        run.fireTimer(window);
}

// A mock exam with questions 1 to 3 viewed, handed in, and its analysis shown.
void handInAndShowTheAnalysis(TestRun &run)
{
    run.openQuestionWindow("Form46");
    run.click("Form46", "Command1(0)", 2);
    run.click("Form46", "Command7");
    run.click("Form50", "Command1");
    run.click("Form51", "Command2");
    QCOMPARE(run.shown(), QStringList{"Form52"});
}

// The mock exam as a candidate reaches it: the windows on the way stay loaded and hidden, or
// are unloaded.
void startMockExam(TestRun &run)
{
    run.start();
    run.click("Form1", "Command4");
    run.click("Form59", "Command2");
    run.click("Form43", "Option1(1)");
    run.click("Form43", "Command4");
    run.click("Form44", "Image2");
    run.fireTimer("Form45");
    QCOMPARE(run.shown(), QStringList{"Form46"});
}

RecordingDesktop::Call timeOutMessage(const QString &title)
{
    return {QStringLiteral("message"), TimeOutText, title};
}

// A run with the timed window of the current data row open.
struct TimedRun : TestRun
{
    static QString column(const char *name)
    {
        return *static_cast<QString *>(QTest::qData(name, QMetaType::QString));
    }
    TimedRun() { openQuestionWindow(window); }
    const QString window = column("window");
    const QString title = column("title"); // of the time-out's box
    const QString next = column("next");   // the window the time-out shows

    QString count() { return ::count(*this, window); }
    QString timeBar() { return ::timeBar(*this, window); }
    QTimer *timer() { return clockTimer(*this, window); }
    void tick(int times = 1) { ::tick(*this, window, times); }
};

void addTimedWindows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("next");
    QTest::newRow("mock exam") << "Form46"
                               << "提示"
                               << "Form51";
    QTest::newRow("demo") << "Form2" << QString() << "Form4";
}

} // namespace

class ExamClockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QPalette desktop = QApplication::palette();
        desktop.setColor(QPalette::Base, WindowColour);
        QApplication::setPalette(desktop);
    }
    void cleanup() { TestRun::flushDeletes(); }

    void scheduleTickByTick_data() { addTimedWindows(); }
    void scheduleTickByTick()
    {
        TimedRun run;
        QTimer *timer = run.timer();
        QCOMPARE(timer->parent(), run.host().touch(run.window));
        // One clock minute lasts 63 seconds, not 60.
        QCOMPARE(timer->interval(), 63'000);
        QVERIFY(timer->isActive());
        QCOMPARE(run.count(), QStringLiteral("50"));
        QCOMPARE(run.timeBar(), bar(0));

        for (int k = 1; k < ExamMinutes; ++k) {
            run.tick();
            QCOMPARE(run.count(), QString::number(ExamMinutes - k));
            QCOMPARE(run.timeBar(), bar(k / 2));
            QCOMPARE(run.host().isShown(Alarm), k >= 45);
        }
        QVERIFY(run.desktop().callsOf("message").isEmpty());
        QVERIFY(run.host().isShown(run.window));

        QString countInBox;
        QString barInBox;
        run.desktop().whileNextMessageIsOpen([&] {
            countInBox = run.count();
            barInBox = run.timeBar();
            QVERIFY(run.host().isShown(run.window));
        });
        run.tick();
        QCOMPARE(countInBox, QStringLiteral("0"));
        QCOMPARE(barInBox, bar(25));
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage(run.title)});
        QVERIFY(!run.host().isLoaded(run.window));
        QVERIFY(run.host().isShown(run.next));
        QVERIFY(run.host().isShown(Alarm));
    }

    // Only a tick delivered while the time-out's box waits for its OK can go below 0.
    void aTickWhileTheTimeOutBoxIsOpenChangesOnlyTheCount_data() { addTimedWindows(); }
    void aTickWhileTheTimeOutBoxIsOpenChangesOnlyTheCount()
    {
        TimedRun run;
        run.tick(ExamMinutes - 1);
        const QStringList shownBefore = run.shown();

        QString countAfterLateTick;
        QStringList shownAfterLateTick;
        run.desktop().whileNextMessageIsOpen([&] {
            run.tick();
            countAfterLateTick = run.count();
            shownAfterLateTick = run.shown();
        });
        run.tick();
        QCOMPARE(countAfterLateTick, QStringLiteral("-1"));
        QCOMPARE(shownAfterLateTick, shownBefore);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage(run.title)});
        QVERIFY(!run.host().isLoaded(run.window));
        QVERIFY(run.host().isShown(run.next));
    }

    void clockRunsOnWhileHiddenAndShowingDoesNotRestartIt_data() { addTimedWindows(); }
    void clockRunsOnWhileHiddenAndShowingDoesNotRestartIt()
    {
        TimedRun run;
        run.tick(3);
        run.click(run.window, QStringLiteral("Command3"));
        QVERIFY(!run.host().isShown(run.window));
        run.tick(2);
        QCOMPARE(run.count(), QStringLiteral("45"));
        run.click(TestRun::panelOf(run.window), QStringLiteral("Command5"));
        QVERIFY(run.host().isShown(run.window));
        QCOMPARE(run.count(), QStringLiteral("45"));
        QVERIFY(run.timer()->isActive());
        run.tick();
        QCOMPARE(run.count(), QStringLiteral("44"));
        QCOMPARE(run.timeBar(), bar(3));
    }

    // The time-out comes while the timed window is hidden behind a side window, or beside its
    // hand-in box. The side window stays; what it shows or hides next is a fresh window.
    void timeOutBehindASideWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("windowAfter"); // "shown", "hidden" or "unloaded"
        const QString number3 = numberLabelName(3);
        QTest::newRow("mock exam, panel") << "Form46"
                                          << "提示"
                                          << "Form51"
                                          << "Command3"
                                          << "Form5" << number3 << "shown";
        QTest::newRow("mock exam, card") << "Form46"
                                         << "提示"
                                         << "Form51"
                                         << "Command5"
                                         << "Form53"
                                         << "Image2"
                                         << "shown";
        QTest::newRow("mock exam, hand-in box, 继续考试") << "Form46"
                                                          << "提示"
                                                          << "Form51"
                                                          << "Command7"
                                                          << "Form50"
                                                          << "Command2"
                                                          << "shown";
        QTest::newRow("mock exam, hand-in box, 交卷") << "Form46"
                                                      << "提示"
                                                      << "Form51"
                                                      << "Command7"
                                                      << "Form50"
                                                      << "Command1"
                                                      << "hidden";
        QTest::newRow("demo, panel") << "Form2" << QString() << "Form4"
                                     << "Command3"
                                     << "Form30" << number3 << "shown";
        QTest::newRow("demo, card") << "Form2" << QString() << "Form4"
                                    << "Command5"
                                    << "Form21"
                                    << "Image2"
                                    << "shown";
        QTest::newRow("demo, hand-in box, 继续考试") << "Form2" << QString() << "Form4"
                                                     << "Command7"
                                                     << "Form22"
                                                     << "Command2"
                                                     << "shown";
        QTest::newRow("demo, hand-in box, 交卷") << "Form2" << QString() << "Form4"
                                                 << "Command7"
                                                 << "Form22"
                                                 << "Command1"
                                                 << "unloaded";
    }
    void timeOutBehindASideWindow()
    {
        QFETCH(QString, opener);
        QFETCH(QString, side);
        QFETCH(QString, back);
        QFETCH(QString, windowAfter);
        TimedRun run;
        run.click(run.window, opener);
        run.tick(ExamMinutes);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage(run.title)});
        QVERIFY(!run.host().isLoaded(run.window));
        QVERIFY(run.host().isShown(side));
        QVERIFY(run.host().isShown(run.next));
        const QPointer<QWidget> next = run.host().touch(run.next);

        run.click(side, back);
        QVERIFY(!run.host().isShown(side));
        // Already open, the result window is not counted again, nor the overview rebuilt.
        QVERIFY(run.host().isShown(run.next));
        QCOMPARE(run.host().touch(run.next), next.data());
        if (windowAfter == "unloaded") {
            QVERIFY(!run.host().isLoaded(run.window));
            return;
        }
        QCOMPARE(run.host().isShown(run.window), windowAfter == "shown");
        QCOMPARE(run.text(run.window), run.questionText(run.current()));
        QCOMPARE(run.count(), QStringLiteral("50"));
        QCOMPARE(run.timeBar(), bar(0));
        QVERIFY(run.timer()->isActive());
        run.tick();
        QCOMPARE(run.count(), QStringLiteral("49"));
    }

    // "交卷" only hides the mock exam's window: its clock runs on behind the result.
    void mockExamClockRunsOnAfterHandIn_data()
    {
        QTest::addColumn<bool>("resultClosed");
        QTest::newRow("result still open") << false;
        QTest::newRow("result closed by its title bar") << true;
    }
    void mockExamClockRunsOnAfterHandIn()
    {
        QFETCH(bool, resultClosed);
        TestRun run;
        run.openQuestionWindow("Form46");
        run.click("Form46", "Command1(0)", 2);
        run.click("Form46", "Command7");
        run.click("Form50", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form51"});
        const QPointer<QWidget> result = run.host().touch("Form51");

        tick(run, "Form46", ExamMinutes - AlarmMinute);
        QCOMPARE(run.shown(), QStringList({Alarm, "Form51"}));
        if (resultClosed) {
            result->close();
            TestRun::flushDeletes();
            QVERIFY(!run.host().isLoaded("Form51"));
        }
        tick(run, "Form46", AlarmMinute);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage("提示")});
        QVERIFY(!run.host().isLoaded("Form46"));
        QCOMPARE(run.shown(), QStringList({Alarm, "Form51"}));
        QCOMPARE(run.host().touch("Form51") == result.data(), !resultClosed);
        QCOMPARE(run.caption("Form51", "Label2"), QStringLiteral("3"));

        // Its "退出" finds the mock exam's window gone and does not bring it back.
        const qsizetype loads = run.desktop().callsOf("topmost").size();
        run.click("Form51", "Command1");
        QVERIFY(!run.host().isLoaded("Form46"));
        QVERIFY(!run.host().isLoaded("Form5"));
        QCOMPARE(run.desktop().callsOf("topmost").size(), loads);
        QVERIFY(run.host().isShown("Form44"));
    }

    // The result window closed for the analysis is made and counted again by the time-out.
    void timeOutBesideTheAnalysisCountsAfresh()
    {
        TestRun run;
        handInAndShowTheAnalysis(run);
        QVERIFY(!run.host().isLoaded("Form51"));
        tick(run, "Form46", ExamMinutes - AlarmMinute);
        QCOMPARE(run.shown(), QStringList({Alarm, "Form52"}));
        tick(run, "Form46", AlarmMinute);
        QVERIFY(!run.host().isLoaded("Form46"));
        QCOMPARE(run.shown(), QStringList({Alarm, "Form51", "Form52"}));
        QCOMPARE(run.caption("Form51", "Label2"), QStringLiteral("3"));
        QCOMPARE(run.caption("Form51", "Label4"), QStringLiteral("37"));
    }

    // Left by the analysis window's "退出", the exam's clock runs on behind the login screen.
    void clockRunsOnBehindTheLoginAfterTheAnalysis()
    {
        TestRun run;
        handInAndShowTheAnalysis(run);
        run.click("Form52", "Command5");
        QCOMPARE(run.shown(), QStringList{"Form44"});
        tick(run, "Form46", ExamMinutes - AlarmMinute);
        QCOMPARE(run.shown(), QStringList({Alarm, "Form44"}));
        tick(run, "Form46", AlarmMinute);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage("提示")});
        QVERIFY(!run.host().isLoaded("Form46"));
        QCOMPARE(run.shown(), QStringList({Alarm, "Form44", "Form51"}));
        QCOMPARE(run.caption("Form51", "Label2"), QStringLiteral("3"));
    }

    void loggingInAgainShowsTheRunningExam()
    {
        TestRun run;
        handInAndShowTheAnalysis(run);
        const QPointer<QWidget> exam = run.host().touch("Form46");
        run.click("Form52", "Command5");
        tick(run, "Form46", 10);
        const qsizetype loads = run.desktop().callsOf("topmost").size();
        run.click("Form44", "Image2");
        run.fireTimer("Form45");
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QCOMPARE(run.host().touch("Form46"), exam.data());
        QCOMPARE(run.desktop().callsOf("topmost").size(), loads);
        QCOMPARE(count(run, "Form46"), QStringLiteral("40"));
        tick(run, "Form46", 1);
        QCOMPARE(count(run, "Form46"), QStringLiteral("39"));
    }

    void closedByItsTitleBarTheClockStops_data() { addTimedWindows(); }
    void closedByItsTitleBarTheClockStops()
    {
        TimedRun run;
        run.click(run.window, QStringLiteral("Command4")); // tips, so something stays on screen
        run.tick(ExamMinutes - AlarmMinute - 1);
        const QPointer<QTimer> timer = run.timer();
        run.host().touch(run.window)->close();
        QVERIFY(!run.host().isLoaded(run.window));
        QVERIFY(timer.isNull() || !timer->isActive());
        TestRun::flushDeletes();
        QVERIFY(timer.isNull());
        QVERIFY(!run.host().isLoaded(Alarm));
        QVERIFY(run.desktop().callsOf("message").isEmpty());

        run.host().show(run.window);
        QCOMPARE(run.count(), QStringLiteral("50"));
    }

    void alarmWindow()
    {
        TestRun run;
        run.openQuestionWindow("Form46");
        tick(run, "Form46", ExamMinutes - AlarmMinute);
        QWidget *alarm = run.host().touch(Alarm);
        QVERIFY(alarm->isVisible());
        QCOMPARE(alarm->windowTitle(), QStringLiteral("报警"));
        QCOMPARE(alarm->geometry(), QRect(1065 / 15, 1350 / 15, 3960 / 15, 1980 / 15));
        const Qt::WindowFlags flags = alarm->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
        QVERIFY(alarm->minimumSize() != alarm->maximumSize());
        QCOMPARE(run.caption(Alarm, "Label1"), QStringLiteral("  考试时间还有最后5分钟！"));
        const QFont font = run.host().control<QLabel>(Alarm, "Label1")->font();
        QCOMPARE(font.family(), QStringLiteral("宋体"));
        QCOMPARE(font.pointSizeF(), 12.0);
        QCOMPARE(run.caption(Alarm, "Command1"), QStringLiteral("关闭窗口"));

        // Closing it early leaves the clock alone, and the alarm does not come again.
        run.click(Alarm, "Command1");
        QVERIFY(!run.host().isLoaded(Alarm));
        tick(run, "Form46", AlarmMinute - 1);
        QCOMPARE(count(run, "Form46"), QStringLiteral("1"));
        QVERIFY(!run.host().isLoaded(Alarm));
    }

    // The candidate closes the window under the alarm by its title bar, then the alarm: nothing
    // of the program is left on screen, so it ends, as from the exit window.
    void closingTheAlarmLastEndsTheProgram_data()
    {
        QTest::addColumn<bool>("handedIn");
        QTest::addColumn<QString>("underTheAlarm");
        QTest::newRow("exam window") << false << "Form46";
        QTest::newRow("result, after 交卷") << true << "Form51";
    }
    void closingTheAlarmLastEndsTheProgram()
    {
        QFETCH(bool, handedIn);
        QFETCH(QString, underTheAlarm);
        TestRun run;
        startMockExam(run);
        if (handedIn) {
            run.click("Form46", "Command7");
            run.click("Form50", "Command1");
        }
        tick(run, "Form46", ExamMinutes - AlarmMinute);
        QCOMPARE(run.shown(), QStringList({Alarm, underTheAlarm}));

        run.host().touch(underTheAlarm)->close();
        TestRun::finishEvent();
        QCOMPARE(run.shown(), QStringList{Alarm});
        QVERIFY(!run.host().hasEnded());

        run.click(Alarm, "Command1");
        TestRun::finishEvent();
        QVERIFY(run.host().hasEnded());
        QCOMPARE(run.desktop().callsOf("quit").size(), 1);
        QVERIFY(run.loaded().isEmpty());
        QVERIFY(run.desktop().callsOf("message").isEmpty());
    }

    // An old mock exam left running behind a new demo: each clock has its own alarm and
    // time-out, and one alarm window serves both.
    void twoClocksAtOnce_data()
    {
        QTest::addColumn<bool>("firstAlarmClosed");
        QTest::newRow("first alarm still open") << false;
        QTest::newRow("first alarm closed") << true;
    }
    void twoClocksAtOnce()
    {
        QFETCH(bool, firstAlarmClosed);
        TestRun run;
        run.openQuestionWindow("Form46");
        tick(run, "Form46", 10);
        run.openQuestionWindow("Form2");
        tick(run, "Form46", ExamMinutes - AlarmMinute - 10);
        const QPointer<QWidget> firstAlarm = run.host().touch(Alarm);
        QVERIFY(firstAlarm->isVisible());
        if (firstAlarmClosed)
            run.click(Alarm, "Command1");
        QCOMPARE(count(run, "Form2"), QStringLiteral("50"));

        tick(run, "Form2", ExamMinutes - AlarmMinute);
        QVERIFY(run.host().isShown(Alarm));
        TestRun::flushDeletes();
        QCOMPARE(run.host().touch(Alarm) == firstAlarm.data(), !firstAlarmClosed);
        int alarms = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            alarms += window->objectName() == Alarm;
        QCOMPARE(alarms, 1);

        tick(run, "Form46", AlarmMinute);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage("提示")});
        QVERIFY(!run.host().isLoaded("Form46"));
        QVERIFY(run.host().isShown("Form51"));
        QCOMPARE(count(run, "Form2"), QString::number(AlarmMinute));
        QVERIFY(run.host().isShown(Alarm));

        tick(run, "Form2", AlarmMinute);
        QCOMPARE(run.desktop().callsOf("message"),
                 QList({timeOutMessage("提示"), timeOutMessage({})}));
        QVERIFY(!run.host().isLoaded("Form2"));
        QVERIFY(run.host().isShown("Form4"));
    }
};

TRAINER_TEST_MAIN(ExamClockTest)
#include "tst_examclock.moc"
