#include "pathtimer.h"

#include "screen.h"

#include <QtGlobal>

namespace {

int warnings = 0;
QtMessageHandler qtHandler = nullptr;

// What went wrong in a path, by benchmark name.
std::map<std::string, std::string> pathFaults;

// The offscreen platform's notes that it cannot raise a window or grab the keyboard are not
// printed: a real display does not print them, and printing inside a timed region would be
// timed too. Any other warning is printed, and counted.
void countWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    qtHandler(type, context, message);
}

} // namespace

PathTimer::PathTimer(benchmark::State &state, Screen &screen, std::string name, QString window)
    : m_state(state), m_screen(screen), m_name(std::move(name)), m_window(std::move(window)),
      m_warningsBefore(warnings)
{
}

PathTimer::~PathTimer()
{
    if (warnings != m_warningsBefore)
        fault("Qt printed a warning");
}

benchmark::State::StateIterator PathTimer::begin()
{
    settle();
    return m_state.begin();
}

void PathTimer::toPainted(const std::function<void()> &work)
{
    timed(work);
    untimed([] {});
}

void PathTimer::untimed(const std::function<void()> &work)
{
    m_state.PauseTiming();
    work();
    settle();
    m_state.ResumeTiming();
}

void PathTimer::countQtWarnings()
{
    qtHandler = qInstallMessageHandler(countWarning);
}

const std::map<std::string, std::string> &PathTimer::faults()
{
    return pathFaults;
}

void PathTimer::timed(const std::function<void()> &work)
{
    work();
    if (!m_screen.waitForPainted(m_window))
        fault(m_window.toStdString() + " was never painted");
}

void PathTimer::settle()
{
    if (!m_screen.settle())
        fault("the screen never came to rest");
}

void PathTimer::fault(const std::string &what)
{
    pathFaults.try_emplace(m_name, what);
}
