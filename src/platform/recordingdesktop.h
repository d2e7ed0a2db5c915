#pragma once

#include "qtdesktop.h"

#include <QList>
#include <QString>

#include <functional>

namespace Trainer {

// Test double of the desktop: records every request and answers message boxes at once.
// Top-most is applied for real (it is only a window flag) and recorded as well.
class RecordingDesktop : public QtDesktop
{
public:
    struct Call
    {
        QString what;   // "topmost", "emptytitle", "shell", "browser", "message", "quit"
        QString target; // window name, address or message text
        QString title;  // message title
        bool operator==(const Call &) const = default;
    };

    void makeTopMost(QWidget *window) override;
    void showEmptyTitle(QWidget *window) override;
    void openWithShell(const QUrl &address) override;
    void openInNewBrowserWindow(const QUrl &address) override;
    void showMessage(QWidget *parent, const QString &title, const QString &text) override;
    void quit() override;

    const QList<Call> &calls() const { return m_calls; }
    QList<Call> callsOf(const QString &what) const;
    bool quitRequested() const { return !callsOf(QStringLiteral("quit")).isEmpty(); }
    void clear() { m_calls.clear(); }
    // Runs once, while the next message box is open: what the event loop delivers meanwhile.
    void whileNextMessageIsOpen(std::function<void()> events) { m_whileOpen = std::move(events); }

private:
    QList<Call> m_calls;
    std::function<void()> m_whileOpen;
};

} // namespace Trainer
