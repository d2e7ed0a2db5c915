#include "screen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <climits>

namespace {

// Far above any path's time; reached only when a window never comes up.
constexpr int LimitMs = 5'000;

// Posted behind everything else: once it arrives, so have the update requests posted before it,
// and the updates are painted.
const QEvent::Type CaughtUp = QEvent::Type(QEvent::registerEventType());
constexpr int LastOfAll = INT_MIN;

bool exposed(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && handle->isExposed();
}

bool exposedWindowNamed(const QString &name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (window->isVisible() && window->objectName() == name)
            return exposed(window);
    return false;
}

bool shownAsTheWidgetsSay()
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        if (exposed(window) != window->isVisible())
            return false;
    return true;
}

} // namespace

Screen::Screen()
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(LimitMs);
}

bool Screen::waitForPainted(const QString &window)
{
    return runEventLoopUntil([&] { return exposedWindowNamed(window); });
}

bool Screen::settle()
{
    const bool settled = runEventLoopUntil(shownAsTheWidgetsSay);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return settled;
}

bool Screen::event(QEvent *event)
{
    if (event->type() != CaughtUp)
        return QObject::event(event);
    m_caughtUp = true;
    return true;
}

bool Screen::runEventLoopUntil(const std::function<bool()> &done)
{
    m_caughtUp = false;
    QCoreApplication::postEvent(this, new QEvent(CaughtUp), LastOfAll);
    const auto finished = [&] { return m_caughtUp && done(); };
    // The timer only wakes the event loop once the limit has passed.
    const QDeadlineTimer deadline(LimitMs);
    m_limit.start();
    while (!finished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_limit.stop();
    return finished();
}
