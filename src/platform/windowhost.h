#pragma once

#include "hostedwindow.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Trainer {

class Desktop;
class HostedWindow;

// The one place that knows the lifetime of windows. Windows are known by name; touching a
// window that is not loaded creates it hidden and runs its load first, everywhere.
class WindowHost
{
public:
    using Factory = std::function<std::unique_ptr<HostedWindow>(WindowHost &)>;

    explicit WindowHost(Desktop &desktop);
    ~WindowHost();
    WindowHost(const WindowHost &) = delete;
    WindowHost &operator=(const WindowHost &) = delete;

    void registerWindow(const QString &name, Factory factory);
    // Whether the program has a window of that name. An opener that names one it does not have
    // is a programming error: it is logged as a warning, which fails the tests.
    bool hasWindow(const QString &name) const;
    // Every window name the program answers to, sorted.
    QStringList registeredWindows() const;

    // The window, created hidden (and its load run) if it is not loaded; null for a name that
    // no window answers to yet, or once the program has ended.
    HostedWindow *touch(const QString &name);
    void show(const QString &name);
    void hide(const QString &name);
    // Stops the window's timers, hides it and destroys it; nothing if it is not loaded.
    // Safe from inside one of the window's own handlers.
    void unload(const QString &name);

    bool isLoaded(const QString &name) const { return m_loaded.contains(name); }
    bool isShown(const QString &name) const;
    QStringList loadedWindows() const;
    QStringList shownWindows() const;

    // A control of a window, found by its name; touching the window as above. A control that
    // the window does not have is a programming error and stops the program.
    template <class T> T *control(const QString &window, const QString &name)
    {
        QWidget *owner = touch(window);
        if (!owner)
            return nullptr;
        return checkedControl<T>(owner->findChild<T *>(name), window, name);
    }

    // The title-bar close of a window. It unloads that window alone; when no window of the
    // program is left on screen, the program ends as it does from the exit window.
    void closeByUser(const QString &name);
    // Ends the program at once: every window is hidden and destroyed, no handler runs again.
    void endProgram();
    bool hasEnded() const { return m_ended; }

    // A window of the program has gone from the screen. Once the event being handled is done,
    // the program ends if nothing of it is left on screen and no message box is open: a user
    // could neither see it nor end it. A window hidden and another shown by one handler is no
    // empty screen.
    void windowLeftScreen();
    // A modal box with an OK button, through the desktop; returns when the user has pressed it.
    // While it is open, the screen is not empty.
    void showMessage(QWidget *parent, const QString &title, const QString &text);

    Desktop &desktop() const { return m_desktop; }

private:
    template <class T>
    static T *checkedControl(T *found, const QString &window, const QString &name)
    {
        if (!found)
            missingControl(window, name);
        return found;
    }
    [[noreturn]] static void missingControl(const QString &window, const QString &name);
    void destroy(HostedWindow *window);
    void endIfScreenEmpty();

    Desktop &m_desktop;
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<HostedWindow>> m_loaded;
    bool m_ended = false;
    // The receiver of the queued look at the screen: a look not yet taken goes with the host.
    QObject m_screenCheck;
    bool m_screenCheckQueued = false;
    int m_openMessages = 0;
};

// Makes every window of a family known by the name its mode gives it; each is built from the
// host, the arguments given here and its mode, which the family's table keeps for the run.
template <class Window, class... Arguments>
void registerFamily(WindowHost &host, const Arguments &...arguments)
{
    for (const auto &mode : Window::modes())
        host.registerWindow(mode.name, [&mode, &arguments...](WindowHost &windows) {
            return std::make_unique<Window>(windows, arguments..., mode);
        });
}

} // namespace Trainer
