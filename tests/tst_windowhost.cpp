/*
 * Tests the window host against a recording desktop. Each test gets a fresh desktop and host from
 * init, with three registered windows whose factories build fixture windows that count their loads
 * in m_loads. Tests drive the host by name (touch, show, hide, unload) and through the windows
 * themselves (a button click, a title-bar close, a timer tick that runs a hand-over). They then
 * check what is loaded and shown, the load counts, and whether the desktop was asked to quit.
 * Program end is checked both before and after TestRun::finishEvent, because an empty screen only
 * counts once an event is finished.
 */
#include "testrun.h"

#include "platform/handover.h"
#include "platform/hostedwindow.h"
#include "platform/recordingdesktop.h"
#include "platform/windowhost.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <functional>

using namespace Trainer;

// Registered so HandOver and Opener can be data-table columns read back with QFETCH.
Q_DECLARE_METATYPE(HandOver)
using Opener = std::function<void(Trainer::WindowHost &)>;
Q_DECLARE_METATYPE(Opener)

namespace {

// A window that counts its loads, runs a timer from its load and can unload itself; its tick
// hands over as it is told.
class FixtureWindow : public HostedWindow
{
public:
    // loads refers to the test's per-name counter, so the count outlives the window and adds up
    // across unload and reload cycles.
    FixtureWindow(WindowHost &host, const QString &name, int &loads)
        : HostedWindow(host, name), m_loads(loads)
    {
        auto *timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->setInterval(1000);
        auto *leave = new QPushButton(QStringLiteral("leave"), this);
        leave->setObjectName(QStringLiteral("Command1"));
        // The lambda runs inside the button's click handler, so the host is unloading the window
        // whose handler is still on the stack.
        connect(leave, &QPushButton::clicked, this, [this] {
            this->host().unload(objectName());
            // Still inside the handler: the window must be forgotten and its timer stopped.
            m_afterUnload = !this->host().isLoaded(objectName());
        });
        // On each tick the window runs whatever steps the test placed in m_onTick.
        connect(timer, &QTimer::timeout, this, [this] { handOver(this->host(), m_onTick); });
    }
    void load() override
    {
        ++m_loads;
        // The timer starts on every load; tests check that unloading or ending the program stops
        // it.
        findChild<QTimer *>()->start();
    }
    bool m_afterUnload = false;
    HandOver m_onTick;

private:
    int &m_loads;
};

class EndingWindow : public FixtureWindow
{
public:
    using FixtureWindow::FixtureWindow;
    // Closing this window ends the program even while other windows are still loaded.
    bool closeEndsProgram() const override { return true; }
};

} // namespace

class WindowHostTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_desktop = std::make_unique<RecordingDesktop>();
        m_host = std::make_unique<WindowHost>(*m_desktop);
        m_loads.clear();
        // Each factory captures its own copy of name, so FormA and FormB build windows with their
        // own names and counters.
        for (const QString name : {"FormA", "FormB"})
            m_host->registerWindow(name, [this, name](WindowHost &host) {
                return std::make_unique<FixtureWindow>(host, name, m_loads[name]);
            });
        m_host->registerWindow("FormEnd", [this](WindowHost &host) {
            return std::make_unique<EndingWindow>(host, "FormEnd", m_loads["FormEnd"]);
        });
    }
    void cleanup()
    {
        m_host.reset();
        // Destroys windows whose deletion was deferred, so the check below sees only windows that
        // really survive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget *w) { return qobject_cast<HostedWindow *>(w); }));
    }

    void touchCreatesHiddenAndLoadsOnce()
    {
        HostedWindow *window = m_host->touch("FormA");
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("FormA"));
        QVERIFY(!window->isVisible());
        // A second touch returns the same window and does not load it again.
        QCOMPARE(m_host->touch("FormA"), window);
        QCOMPARE(m_loads["FormA"], 1);
    }

    void registeredWindowsAreListedWithoutLoadingThem()
    {
        QCOMPARE(m_host->registeredWindows(), (QStringList{"FormA", "FormB", "FormEnd"}));
        QVERIFY(m_host->loadedWindows().isEmpty());
    }

    void showingALoadedWindowRunsNoLoad()
    {
        // Hiding a window that is not loaded still loads it, without showing it.
        m_host->hide("FormA");
        QVERIFY(m_host->isLoaded("FormA"));
        QVERIFY(!m_host->isShown("FormA"));
        m_host->show("FormA");
        m_host->hide("FormA");
        m_host->show("FormA");
        QVERIFY(m_host->isShown("FormA"));
        QCOMPARE(m_loads["FormA"], 1);
    }

    void unloadingAWindowThatIsNotLoadedCreatesNothing()
    {
        m_host->unload("FormB");
        QVERIFY(!m_host->isLoaded("FormB"));
        QCOMPARE(m_loads["FormB"], 0);
    }

    void unloadedWindowLoadsAgainWhenShown()
    {
        m_host->show("FormA");
        m_host->unload("FormA");
        QVERIFY(!m_host->isLoaded("FormA"));
        m_host->show("FormA");
        QCOMPARE(m_loads["FormA"], 2);
    }

    void windowUnloadsItselfFromItsOwnHandler()
    {
        m_host->show("FormA");
        m_host->show("FormB");
        // The cast holds because the FormA factory registered in init always builds a
        // FixtureWindow.
        auto *window = static_cast<FixtureWindow *>(m_host->touch("FormA"));
        // Deletion is deferred, so the guard stays set after the click and clears only once
        // deferred deletes are sent.
        QPointer<FixtureWindow> guard(window);
        auto *timer = window->findChild<QTimer *>();
        QVERIFY(timer->isActive());
        QTest::mouseClick(window->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(guard);
        QVERIFY(guard->m_afterUnload);
        QVERIFY(!timer->isActive());
        QVERIFY(!guard->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QCOMPARE(m_host->shownWindows(), QStringList{"FormB"});
    }

    void titleBarCloseUnloadsThatWindowAlone()
    {
        m_host->show("FormA");
        m_host->show("FormB");
        m_host->touch("FormA")->close();
        QVERIFY(!m_host->isLoaded("FormA"));
        QCOMPARE(m_host->shownWindows(), QStringList{"FormB"});
        QVERIFY(!m_desktop->quitRequested());
    }

    void closeThatLeavesNothingOnScreenEndsTheProgram()
    {
        // Hiding loads FormB and starts its timer without putting it on screen, so closing FormA
        // leaves nothing visible even though FormB is still loaded.
        m_host->hide("FormB"); // loaded, hidden, with a running timer
        m_host->show("FormA");
        auto *timer = m_host->touch("FormB")->findChild<QTimer *>();
        m_host->touch("FormA")->close();
        QVERIFY(m_desktop->quitRequested());
        QVERIFY(m_host->hasEnded());
        QVERIFY(m_host->loadedWindows().isEmpty());
        QVERIFY(!timer->isActive());
        // Once the program has ended, the host loads nothing more.
        QCOMPARE(m_host->touch("FormA"), nullptr);
    }

    // Once an event is handled, nothing on screen ends the program; what one handler hides and
    // shows in its course does not count.
    void handlerThatLeavesNothingOnScreenEndsTheProgram_data()
    {
        QTest::addColumn<HandOver>("onTick");
        QTest::addColumn<bool>("ends");
        using Step = HandOverStep;
        QTest::newRow("hides the last window") << HandOver{{Step::Hide, "FormA"}} << true;
        QTest::newRow("unloads the last window") << HandOver{{Step::Unload, "FormA"}} << true;
        QTest::newRow("hides it and shows another")
            << HandOver{{Step::Hide, "FormA"}, {Step::Show, "FormB"}} << false;
        QTest::newRow("shows another and unloads itself")
            << HandOver{{Step::Show, "FormB"}, {Step::Unload, "FormA"}} << false;
        QTest::newRow("hides it and shows it again")
            << HandOver{{Step::Hide, "FormA"}, {Step::Show, "FormA"}} << false;
    }
    void handlerThatLeavesNothingOnScreenEndsTheProgram()
    {
        QFETCH(HandOver, onTick);
        QFETCH(bool, ends);
        m_host->hide("FormB");
        m_host->show("FormA");
        auto *window = static_cast<FixtureWindow *>(m_host->touch("FormA"));
        window->m_onTick = onTick;
        // Sending a timer event with the timer's own id to the QTimer fires its timeout at once,
        // without waiting for the 1000 ms interval.
        QTimerEvent tick(window->findChild<QTimer *>()->timerId());
        QCoreApplication::sendEvent(window->findChild<QTimer *>(), &tick);
        // The handler has returned but the event is not yet finished, so the empty screen must not
        // count yet.
        QVERIFY(!m_host->hasEnded());

        TestRun::finishEvent();
        QCOMPARE(m_host->hasEnded(), ends);
        QCOMPARE(m_desktop->quitRequested(), ends);
        QCOMPARE(m_host->loadedWindows().isEmpty(), ends);
    }

    // An open message box is on screen: only once it is closed does the empty screen count.
    void messageBoxHoldsOffTheEnd()
    {
        m_host->show("FormA");
        bool endedWhileOpen = true;
        // The callback runs while the message box is open. The unload and finishEvent inside it
        // must not end the program, because the box itself is on screen.
        m_desktop->whileNextMessageIsOpen([this, &endedWhileOpen] {
            m_host->unload("FormA");
            TestRun::finishEvent();
            endedWhileOpen = m_host->hasEnded();
        });
        m_host->showMessage(nullptr, {}, QStringLiteral("message"));
        QVERIFY(!endedWhileOpen);
        // Once the message box is closed and the event is finished, the empty screen ends the
        // program.
        TestRun::finishEvent();
        QVERIFY(m_host->hasEnded());
        QVERIFY(m_desktop->quitRequested());
    }

    void lookAtTheScreenLeftQueuedGoesWithTheHost()
    {
        m_host->show("FormA");
        m_host->hide("FormA");
        // The hide leaves a screen check queued. Destroying the host must drop it, so the
        // finishEvent that follows asks nothing of the desktop.
        m_host.reset();
        TestRun::finishEvent();
        QVERIFY(!m_desktop->quitRequested());
    }

    void closeOfAWindowThatEndsTheProgramEndsItWhateverIsLoaded()
    {
        m_host->show("FormA");
        m_host->show("FormEnd");
        m_host->touch("FormEnd")->close();
        QVERIFY(m_desktop->quitRequested());
        QVERIFY(m_host->loadedWindows().isEmpty());
    }

    // A name the program has no window for is a programming error: it is logged (and the tests'
    // runs fail on that warning), and nothing is loaded. A hand-over naming one does none of its
    // steps rather than strand the user halfway.
    void unknownWindowNameIsLoggedAndDoesNothing_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::newRow("show") << Opener([](WindowHost &host) { host.show("Form99"); });
        QTest::newRow("touch") << Opener(
            [](WindowHost &host) { QCOMPARE(host.touch("Form99"), nullptr); });
        QTest::newRow("hand-over") << Opener([](WindowHost &host) {
            // The unknown name comes first, so FormA must stay unloaded as well: the whole
            // hand-over is skipped.
            handOver(host, {{HandOverStep::Show, "Form99"}, {HandOverStep::Show, "FormA"}});
        });
    }
    void unknownWindowNameIsLoggedAndDoesNothing()
    {
        QFETCH(Opener, opener);
        // The expected warning must be registered before the opener runs, or it would fail the
        // run.
        QTest::ignoreMessage(QtWarningMsg, "No window Form99 in this program");
        opener(*m_host);
        QVERIFY(m_host->loadedWindows().isEmpty());
    }

private:
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<WindowHost> m_host;
    // Counters are keyed by window name and cleared in init. A name that was never loaded reads as
    // 0.
    QHash<QString, int> m_loads;
};

QTEST_MAIN(WindowHostTest)
#include "tst_windowhost.moc"
