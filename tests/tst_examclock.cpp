#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "common/constants.h"
#include "platform/hostedwindow.h"
#include "platform/windowhost.h"

#include <QPointer>
#include <QTimer>

using namespace Trainer;

namespace {

const QString Alarm = QStringLiteral("Form17");
const QString TimeOutText = QStringLiteral("时间已到，考试结束！");

// Until the result window and the exam overview are part of the program, a bare window
// stands in for each, so a time-out has somewhere to go.
void addStandIns(TestRun &run)
{
    for (const QString name : {"Form51", "Form4"})
        if (!run.host().isRegistered(name))
            run.host().registerWindow(name, [name](WindowHost &host) {
                return std::make_unique<HostedWindow>(host, name);
            });
}

QString count(TestRun &run, const QString &window)
{
    return run.caption(window, QStringLiteral("Label1"));
}

QList<int> filledCells(TestRun &run, const QString &window)
{
    QList<int> filled;
    for (int i = 0; i < 25; ++i)
        if (backColor(run.host().control<QWidget>(window, QStringLiteral("Text2(%1)").arg(i))) ==
            vbColor(TimeBarColor))
            filled << i;
    return filled;
}

QList<int> firstCells(int n)
{
    QList<int> cells;
    for (int i = 0; i < n; ++i)
        cells << i;
    return cells;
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

RecordingDesktop::Call timeOutMessage(const QString &title)
{
    return {QStringLiteral("message"), TimeOutText, title};
}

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
    void cleanup() { TestRun::flushDeletes(); }

    void scheduleTickByTick_data() { addTimedWindows(); }
    void scheduleTickByTick()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, next);
        TestRun run;
        addStandIns(run);
        run.openQuestionWindow(window);
        QTimer *timer = clockTimer(run, window);
        QCOMPARE(timer->parent(), run.host().touch(window));
        QCOMPARE(timer->interval(), ClockTickMs);
        QVERIFY(timer->isActive());
        QCOMPARE(count(run, window), QStringLiteral("50"));
        QCOMPARE(filledCells(run, window), QList<int>());

        for (int k = 1; k < ExamMinutes; ++k) {
            run.fireTimer(window);
            QCOMPARE(count(run, window), QString::number(ExamMinutes - k));
            QCOMPARE(filledCells(run, window), firstCells(k / 2));
            QCOMPARE(run.host().isShown(Alarm), k >= 45);
        }
        QVERIFY(run.desktop().callsOf("message").isEmpty());
        QVERIFY(run.host().isShown(window));

        QString countInBox;
        QList<int> cellsInBox;
        run.desktop().whileNextMessageIsOpen([&] {
            countInBox = count(run, window);
            cellsInBox = filledCells(run, window);
            QVERIFY(run.host().isShown(window));
        });
        run.fireTimer(window);
        QCOMPARE(countInBox, QStringLiteral("0"));
        QCOMPARE(cellsInBox, firstCells(25));
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage(title)});
        QVERIFY(!run.host().isLoaded(window));
        QVERIFY(run.host().isShown(next));
        QVERIFY(run.host().isShown(Alarm));
    }

    // Only a tick delivered while the time-out's box waits for its OK can go below 0.
    void aTickWhileTheTimeOutBoxIsOpenChangesOnlyTheCount_data() { addTimedWindows(); }
    void aTickWhileTheTimeOutBoxIsOpenChangesOnlyTheCount()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, next);
        TestRun run;
        addStandIns(run);
        run.openQuestionWindow(window);
        tick(run, window, ExamMinutes - 1);
        const QStringList shownBefore = run.shown();

        QString countAfterLateTick;
        QStringList shownAfterLateTick;
        run.desktop().whileNextMessageIsOpen([&] {
            run.fireTimer(window);
            countAfterLateTick = count(run, window);
            shownAfterLateTick = run.shown();
        });
        run.fireTimer(window);
        QCOMPARE(countAfterLateTick, QStringLiteral("-1"));
        QCOMPARE(shownAfterLateTick, shownBefore);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage(title)});
        QVERIFY(!run.host().isLoaded(window));
        QVERIFY(run.host().isShown(next));
    }

    void clockRunsOnWhileHiddenAndShowingDoesNotRestartIt_data() { addTimedWindows(); }
    void clockRunsOnWhileHiddenAndShowingDoesNotRestartIt()
    {
        QFETCH(QString, window);
        TestRun run;
        run.openQuestionWindow(window);
        tick(run, window, 3);
        run.click(window, QStringLiteral("Command3"));
        QVERIFY(!run.host().isShown(window));
        tick(run, window, 2);
        QCOMPARE(count(run, window), QStringLiteral("45"));
        run.click(TestRun::panelOf(window), QStringLiteral("Command5"));
        QVERIFY(run.host().isShown(window));
        QCOMPARE(count(run, window), QStringLiteral("45"));
        QVERIFY(clockTimer(run, window)->isActive());
        run.fireTimer(window);
        QCOMPARE(count(run, window), QStringLiteral("44"));
        QCOMPARE(filledCells(run, window), firstCells(3));
    }

    void timeOutBehindTheNumberPanel_data() { addTimedWindows(); }
    void timeOutBehindTheNumberPanel()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, next);
        const QString panel = TestRun::panelOf(window);
        TestRun run;
        addStandIns(run);
        run.openQuestionWindow(window);
        run.click(window, QStringLiteral("Command3"));
        tick(run, window, ExamMinutes);
        QCOMPARE(run.desktop().callsOf("message"), {timeOutMessage(title)});
        QVERIFY(!run.host().isLoaded(window));
        QVERIFY(run.host().isShown(panel));
        QVERIFY(run.host().isShown(next));

        // A number there brings up a fresh window with a fresh clock.
        run.clickNumber(panel, 3);
        QVERIFY(run.host().isShown(window));
        QCOMPARE(run.current(), 3);
        QCOMPARE(run.text(window), run.questionText(3));
        QCOMPARE(count(run, window), QStringLiteral("50"));
        QCOMPARE(filledCells(run, window), QList<int>());
        QVERIFY(clockTimer(run, window)->isActive());
        run.fireTimer(window);
        QCOMPARE(count(run, window), QStringLiteral("49"));
    }

    void closedByItsTitleBarTheClockStops_data() { addTimedWindows(); }
    void closedByItsTitleBarTheClockStops()
    {
        QFETCH(QString, window);
        TestRun run;
        addStandIns(run);
        run.openQuestionWindow(window);
        run.click(window, QStringLiteral("Command4")); // tips, so something stays on screen
        tick(run, window, ExamMinutes - AlarmMinute - 1);
        const QPointer<QTimer> timer = clockTimer(run, window);
        run.host().touch(window)->close();
        QVERIFY(!run.host().isLoaded(window));
        QVERIFY(timer.isNull() || !timer->isActive());
        TestRun::flushDeletes();
        QVERIFY(timer.isNull());
        QVERIFY(!run.host().isLoaded(Alarm));
        QVERIFY(run.desktop().callsOf("message").isEmpty());

        run.host().show(window);
        QCOMPARE(count(run, window), QStringLiteral("50"));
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
        addStandIns(run);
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
