#pragma once

#include <QString>

class QUrl;
class QWidget;

namespace Trainer {

// What the program asks of the desktop. The real implementation talks to the window system and
// the desktop services; tests use a recording double so nothing blocks or leaves the machine.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // Keeps the window above all others, without moving or resizing it.
    virtual void makeTopMost(QWidget *window) = 0;
    // Tells the window system that the window's title is empty. Without this, Qt's window-system
    // plugin would put the program's name in the title bar of a window without a caption.
    virtual void showEmptyTitle(QWidget *window) = 0;
    // The desktop's "open" action on a web or mailto: address; its result is not examined.
    virtual void openWithShell(const QUrl &address) = 0;
    // Opens the address in a new, visible browser window; a failure is ignored.
    virtual void openInNewBrowserWindow(const QUrl &address) = 0;
    // A modal box with one OK button; returns when the user has pressed it. An empty title
    // shows the program's title.
    virtual void showMessage(QWidget *parent, const QString &title, const QString &text) = 0;
    // Leaves the event loop: the program ends.
    virtual void quit() = 0;
};

} // namespace Trainer
