#include "windowhost.h"

#include "desktop.h"
#include "hostedwindow.h"
#include "keyboardorder.h"

#include <QLoggingCategory>
#include <QTimer>

namespace Trainer {

Q_LOGGING_CATEGORY(lcHost, "trainer.host", QtWarningMsg)

WindowHost::WindowHost(Desktop &desktop) : m_desktop(desktop) {}

WindowHost::~WindowHost()
{
    m_ended = true;
    const auto windows = m_loaded;
    m_loaded.clear();
    for (const QPointer<HostedWindow> &window : windows)
        delete window.data();
}

void WindowHost::registerWindow(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool WindowHost::hasWindow(const QString &name) const
{
    if (m_factories.contains(name))
        return true;
    qCWarning(lcHost, "No window %s in this program", qPrintable(name));
    return false;
}

QStringList WindowHost::registeredWindows() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

HostedWindow *WindowHost::touch(const QString &name)
{
    if (m_ended)
        return nullptr;
    if (HostedWindow *loaded = m_loaded.value(name))
        return loaded;
    if (!hasWindow(name))
        return nullptr;
    std::unique_ptr<HostedWindow> created = m_factories.value(name)(*this);
    Q_ASSERT(created->objectName() == name);
    HostedWindow *window = created.release();
    arrangeKeyboard(window);
    // Known before its load runs, so a load that touches other windows finds this one loaded.
    m_loaded.insert(name, window);
    window->load();
    return m_loaded.value(name);
}

void WindowHost::show(const QString &name)
{
    if (HostedWindow *window = touch(name)) {
        // A window that comes up is mapped in front; one already up is brought there.
        const bool wasShown = window->isVisible();
        window->show();
        if (wasShown)
            window->raise();
        window->activateWindow();
    }
}

void WindowHost::hide(const QString &name)
{
    if (HostedWindow *window = touch(name))
        window->hide();
}

void WindowHost::unload(const QString &name)
{
    const QPointer<HostedWindow> window = m_loaded.take(name);
    if (window)
        destroy(window);
}

void WindowHost::destroy(HostedWindow *window)
{
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
    window->hide();
    // Later, because the window may be inside one of its own handlers right now.
    window->deleteLater();
}

bool WindowHost::isShown(const QString &name) const
{
    const HostedWindow *window = m_loaded.value(name);
    return window && window->isVisible();
}

QStringList WindowHost::loadedWindows() const
{
    QStringList names = m_loaded.keys();
    names.sort();
    return names;
}

QStringList WindowHost::shownWindows() const
{
    QStringList names;
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it)
        if (it.value() && it.value()->isVisible())
            names << it.key();
    names.sort();
    return names;
}

void WindowHost::closeByUser(const QString &name)
{
    HostedWindow *window = m_loaded.value(name);
    if (!window)
        return;
    if (window->closeEndsProgram()) {
        endProgram();
        return;
    }
    unload(name);
    if (shownWindows().isEmpty())
        endProgram();
}

void WindowHost::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    const auto windows = m_loaded;
    m_loaded.clear();
    for (const QPointer<HostedWindow> &window : windows)
        if (window)
            destroy(window);
    m_desktop.quit();
}

void WindowHost::windowLeftScreen()
{
    if (m_ended || m_screenCheckQueued)
        return;
    m_screenCheckQueued = true;
    // Queued, so that it runs when the handler that hid the window has returned.
    QMetaObject::invokeMethod(
        &m_screenCheck, [this] { endIfScreenEmpty(); }, Qt::QueuedConnection);
}

void WindowHost::endIfScreenEmpty()
{
    m_screenCheckQueued = false;
    // An open box is on screen; when it closes, the screen is looked at again.
    if (m_openMessages == 0 && shownWindows().isEmpty())
        endProgram();
}

void WindowHost::showMessage(QWidget *parent, const QString &title, const QString &text)
{
    ++m_openMessages;
    m_desktop.showMessage(parent, title, text);
    --m_openMessages;
    windowLeftScreen();
}

void WindowHost::missingControl(const QString &window, const QString &name)
{
    qFatal("Window %s has no control %s of the kind asked for", qPrintable(window),
           qPrintable(name));
}

} // namespace Trainer
