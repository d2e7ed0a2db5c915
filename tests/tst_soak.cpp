// Random users: for each of a fixed list of seeds, thousands of random events on whatever windows
// are on screen, from the start window on, as main() starts the program. After every event, once
// the event loop has finished it, the program must have ended or still show a window, show only
// windows the host has loaded, keep its numbers in range and print no Qt warning. A failing seed
// prints the events that led to the failure; running the test again with the same seed repeats them
// exactly (tst_soak "randomUser:seed 5").

#include "testmain.h"
#include "testrun.h"

#include "common/constants.h"
#include "platform/clickablelabel.h"
#include "platform/hostedwindow.h"
#include "platform/lockedtextbox.h"
#include "platform/windowhost.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QTimerEvent>

#include <memory>
#include <random>

using namespace Trainer;

namespace {

// Seeds and events per seed: enough that most seeds reach every window, with alarms and
// time-outs, and short enough for a sanitized build in CI. Together they make 24,000 events in
// about 180 program runs; every seed reaches 23 to 30 of the 30 windows, and all of them
// together two dozen alarms, about half of them with every window under the alarm closed and
// the others running on, most to their time-out. The test prints these counts.
constexpr quint32 Seeds[] = {1, 2, 3, 5, 8, 13, 21, 34};
constexpr int EventsPerSeed = 3000;
// How often an event fires a running timer, in percent; the clocks need fifty ticks for a
// time-out, so this must be high enough for time-outs to come in most seeds.
constexpr int TimerPercent = 40;
constexpr int ClosePercent = 1;
// A candidate who sees the alarm may close every window under it by its title bar, one by one,
// and then the alarm: on that road a button can leave nothing of the program on screen. Decided
// once per alarm, one time in two, so that about half the alarms still run on to their time-out.
constexpr int CloseUnderAlarmInTwo = 1;

// The ways out of the program: a random user who took them as often as any other control would
// end most runs before he reached the exam windows, so he takes them only one time in ten.
const QStringList WaysOut = {QStringLiteral("Form1.Command3"), QStringLiteral("Form6.Image4")};
constexpr int WayOutInTen = 1;

const QString TimeOutMessage = QStringLiteral("时间已到，考试结束！");
const QString Alarm = QStringLiteral("Form17");

// Notes of the offscreen platform itself, which a real display does not print.
bool isPlatformNote(const QString &message)
{
    return message.contains(QStringLiteral("This plugin does not support"));
}

QStringList unexpectedMessages;
QtMessageHandler qtHandler = nullptr;

// Every warning but the platform's own notes is kept for the checks and printed as usual.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isPlatformNote(message))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        unexpectedMessages << message;
    qtHandler(type, context, message);
}

// A popup opened by a right press (the one-item menu, or a text box's own menu, which runs its
// own event loop) is closed the way a user closes it: by choosing nothing.
void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

struct Totals
{
    int events = 0;
    int runs = 0;
    int alarms = 0;
    int timeOuts = 0;
    int closesUnderAlarm = 0;
    int emptyScreenEnds = 0; // by a click, a key or a tick, not by a title-bar close
    QSet<QString> windows;

    void add(const Totals &other)
    {
        events += other.events;
        runs += other.runs;
        alarms += other.alarms;
        timeOuts += other.timeOuts;
        closesUnderAlarm += other.closesUnderAlarm;
        emptyScreenEnds += other.emptyScreenEnds;
        windows.unite(other.windows);
    }
};

class RandomUser
{
public:
    RandomUser(quint32 seed, Totals &totals) : m_random(seed), m_totals(totals) { begin(); }

    // One event; what went wrong, or nothing.
    QString step();
    const QStringList &log() const { return m_log; }

private:
    void begin();
    void end();
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    template <class T> T *pick(const QList<T *> &from) { return from.at(below(from.size())); }

    void act();
    QWidget *randomShownWindow();
    void interact(QWidget *window);
    bool fireRandomTimer();
    void closeRandomWindow();
    bool closeUnderTheAlarm();
    void close(QWidget *window);
    QString fault();
    void count();

    std::mt19937 m_random;
    Totals &m_totals;
    std::unique_ptr<TestRun> m_run;
    QStringList m_log;
    bool m_alarmShown = false;
    bool m_alarmAnswered = false;     // whether this alarm's candidate has made his choice
    bool m_closingUnderAlarm = false; // and closes every window under it
    bool m_closeOrWayOut = false;     // the event may end the program by itself
};

void RandomUser::begin()
{
    m_run = std::make_unique<TestRun>();
    m_run->start();
    m_alarmShown = false;
    m_alarmAnswered = false;
    m_closingUnderAlarm = false;
    ++m_totals.runs;
    m_log << QStringLiteral("-- program started");
}

void RandomUser::end()
{
    m_totals.timeOuts += int(std::count_if(
        m_run->desktop().calls().cbegin(), m_run->desktop().calls().cend(),
        [](const RecordingDesktop::Call &call) { return call.target == TimeOutMessage; }));
    m_run.reset();
}

QWidget *RandomUser::randomShownWindow()
{
    const QStringList shown = m_run->host().shownWindows();
    return shown.isEmpty() ? nullptr : m_run->host().touch(shown.at(below(shown.size())));
}

void RandomUser::interact(QWidget *window)
{
    QList<QWidget *> targets;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<ClickableLabel *>(widget) ||
            qobject_cast<QComboBox *>(widget) || qobject_cast<LockedTextBox *>(widget) ||
            (qobject_cast<QLineEdit *>(widget) && !widget->objectName().isEmpty()))
            targets << widget;
    }
    // A window with nothing to press but text to read is soon closed.
    const bool onlyText = std::all_of(targets.cbegin(), targets.cend(), [](QWidget *widget) {
        return qobject_cast<LockedTextBox *>(widget) != nullptr;
    });
    if (onlyText && below(2) == 0) {
        close(window);
        return;
    }
    QWidget *target = pick(targets);
    QString where = window->objectName() + "." + target->objectName();
    if (WaysOut.contains(where) && below(10) >= WayOutInTen) {
        targets.removeOne(target);
        if (targets.isEmpty())
            return;
        target = pick(targets);
        where = window->objectName() + "." + target->objectName();
    }
    m_closeOrWayOut = WaysOut.contains(where);
    if (auto *combo = qobject_cast<QComboBox *>(target)) {
        if (combo->count() > 0 && below(4) > 0) {
            const int index = below(combo->count());
            m_log << QStringLiteral("choose entry %1 of %2").arg(index).arg(where);
            combo->setCurrentIndex(index);
        } else {
            m_log << QStringLiteral("type into %1").arg(where);
            QTest::keyClicks(combo, QStringLiteral("9 "));
        }
    } else if (auto *box = qobject_cast<LockedTextBox *>(target)) {
        m_log << QStringLiteral("right press in %1").arg(where);
        // A text box's own menu runs its own loop: close it from inside that loop.
        QTimer::singleShot(0, closePopups);
        QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            if (!menu->actions().isEmpty() && below(2) == 0)
                menu->actions().first()->trigger();
        }
        closePopups();
    } else if (qobject_cast<QLineEdit *>(target)) {
        m_log << QStringLiteral("type into %1").arg(where);
        QTest::keyClicks(target, QStringLiteral("11"));
    } else {
        m_log << QStringLiteral("click %1").arg(where);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
}

bool RandomUser::fireRandomTimer()
{
    QList<QTimer *> running;
    for (const QString &name : m_run->host().loadedWindows())
        for (QTimer *timer : m_run->host().touch(name)->findChildren<QTimer *>())
            if (timer->isActive())
                running << timer;
    if (running.isEmpty())
        return false;
    QTimer *timer = pick(running);
    m_log << QStringLiteral("tick %1.%2").arg(timer->parent()->objectName(), timer->objectName());
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    return true;
}

void RandomUser::closeRandomWindow()
{
    if (QWidget *window = randomShownWindow())
        close(window);
}

bool RandomUser::closeUnderTheAlarm()
{
    QStringList under = m_run->host().shownWindows();
    if (!under.removeOne(Alarm) || under.isEmpty())
        return false;
    if (!m_alarmAnswered) {
        m_alarmAnswered = true;
        m_closingUnderAlarm = below(2) < CloseUnderAlarmInTwo;
        m_totals.closesUnderAlarm += int(m_closingUnderAlarm);
    }
    if (!m_closingUnderAlarm)
        return false;
    close(m_run->host().touch(under.at(below(under.size()))));
    return true;
}

// By the title-bar button.
void RandomUser::close(QWidget *window)
{
    m_log << QStringLiteral("close %1").arg(window->objectName());
    m_closeOrWayOut = true;
    window->close();
}

void RandomUser::act()
{
    if (closeUnderTheAlarm())
        return;
    const int roll = below(100);
    if (roll < ClosePercent)
        closeRandomWindow();
    else if (roll >= ClosePercent + TimerPercent || !fireRandomTimer()) {
        if (QWidget *window = randomShownWindow())
            interact(window);
    }
}

QString RandomUser::step()
{
    m_closeOrWayOut = false;
    act();
    closePopups();
    TestRun::finishEvent();
    ++m_totals.events;
    if (const QString found = fault(); !found.isEmpty())
        return found;
    count();
    if (m_run->host().hasEnded()) {
        if (!m_closeOrWayOut)
            ++m_totals.emptyScreenEnds;
        m_log << QStringLiteral("-- program ended");
        end();
        begin();
    }
    return {};
}

QString RandomUser::fault()
{
    WindowHost &host = m_run->host();
    if (!unexpectedMessages.isEmpty())
        return QStringLiteral("Qt said: ") + unexpectedMessages.join(QStringLiteral(" | "));
    if (host.hasEnded())
        return m_run->desktop().quitRequested()
                   ? QString()
                   : QStringLiteral("the host ended without ending the program");
    if (host.shownWindows().isEmpty())
        return QStringLiteral("nothing on screen, and the program still runs");
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<HostedWindow *>(widget);
        if (!window) {
            if (widget->isVisible())
                return QStringLiteral("a window no host knows is on screen: %1")
                    .arg(QString::fromLatin1(widget->metaObject()->className()));
            continue;
        }
        const QString name = window->objectName();
        if (!host.isLoaded(name) || host.touch(name) != window)
            return QStringLiteral("window %1 is around after it was unloaded").arg(name);
    }
    if (m_run->current() < 0)
        return QStringLiteral("CurrentQuestion is %1").arg(m_run->current());
    // The clocks count from 50 down to 1; at 0 their window goes.
    for (const QString timed : {QStringLiteral("Form46"), QStringLiteral("Form2")}) {
        if (!host.isLoaded(timed))
            continue;
        bool number = false;
        const int minutes = m_run->caption(timed, QStringLiteral("Label1")).toInt(&number);
        if (!number || minutes < 1 || minutes > ExamMinutes)
            return QStringLiteral("%1 shows %2 minutes left").arg(timed).arg(minutes);
    }
    if (host.isLoaded(QStringLiteral("Form51"))) {
        int sum = 0;
        for (const char *count : {"Label2", "Label6", "Label4"})
            sum += m_run->caption(QStringLiteral("Form51"), QString::fromLatin1(count)).toInt();
        if (sum != SetSize)
            return QStringLiteral("the result's counts sum to %1").arg(sum);
    }
    return {};
}

void RandomUser::count()
{
    const QStringList shown = m_run->host().shownWindows();
    for (const QString &name : shown)
        m_totals.windows.insert(name);
    const bool alarmShown = shown.contains(Alarm);
    if (alarmShown && !m_alarmShown) {
        ++m_totals.alarms;
        m_alarmAnswered = false;
    }
    m_alarmShown = alarmShown;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qtHandler = qInstallMessageHandler(recordMessage); }
    void cleanupTestCase()
    {
        qInstallMessageHandler(qtHandler);
        QStringList missing;
        TestRun run;
        for (const QString &name : run.host().registeredWindows())
            if (!m_totals.windows.contains(name))
                missing << name;
        qInfo(
            "Soak: %d seeds, %d events, %d program runs, %d of %d windows reached, "
            "%d alarms, %d time-outs, %d alarms with every window under them closed, %d empty screens after a click or tick; "
            "never reached: %s",
            int(std::size(Seeds)), m_totals.events, m_totals.runs, int(m_totals.windows.size()),
            int(run.host().registeredWindows().size()), m_totals.alarms, m_totals.timeOuts,
            m_totals.closesUnderAlarm, m_totals.emptyScreenEnds,
            qPrintable(missing.isEmpty() ? QStringLiteral("none") : missing.join(' ')));
    }

    void randomUser_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : Seeds)
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomUser()
    {
        QFETCH(quint32, seed);
        unexpectedMessages.clear();
        Totals totals;
        RandomUser user(seed, totals);
        for (int event = 0; event < EventsPerSeed; ++event) {
            const QString found = user.step();
            if (!found.isEmpty()) {
                const QStringList &log = user.log();
                qInfo(
                    "Seed %u, event %d: %s. The events of this program run:\n%s", seed, event,
                    qPrintable(found),
                    qPrintable(
                        log.mid(log.lastIndexOf(QStringLiteral("-- program started"))).join('\n')));
                QFAIL(qPrintable(found));
            }
        }
        qInfo(
            "Seed %u: %d events, %d program runs, %d windows reached, %d alarms, %d time-outs, "
            "%d alarms with every window under them closed, %d empty screens after a click or tick",
            seed, totals.events, totals.runs, int(totals.windows.size()), totals.alarms,
            totals.timeOuts, totals.closesUnderAlarm, totals.emptyScreenEnds);
        m_totals.add(totals);
    }

private:
    Totals m_totals;
};

TRAINER_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
