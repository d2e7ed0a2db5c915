#include "recordingdesktop.h"

#include <QUrl>
#include <QWidget>

#include <utility>

namespace Trainer {

void RecordingDesktop::makeTopMost(QWidget *window)
{
    QtDesktop::makeTopMost(window);
    m_calls.append({QStringLiteral("topmost"), window->objectName(), {}});
}

void RecordingDesktop::showEmptyTitle(QWidget *window)
{
    m_calls.append({QStringLiteral("emptytitle"), window->objectName(), {}});
}

void RecordingDesktop::openWithShell(const QUrl &address)
{
    m_calls.append({QStringLiteral("shell"), address.toString(), {}});
}

void RecordingDesktop::openInNewBrowserWindow(const QUrl &address)
{
    m_calls.append({QStringLiteral("browser"), address.toString(), {}});
}

void RecordingDesktop::showMessage(QWidget *, const QString &title, const QString &text)
{
    m_calls.append({QStringLiteral("message"), text, title});
    if (const auto events = std::exchange(m_whileOpen, {}))
        events();
}

void RecordingDesktop::quit()
{
    m_calls.append({QStringLiteral("quit"), {}, {}});
}

QList<RecordingDesktop::Call> RecordingDesktop::callsOf(const QString &what) const
{
    QList<Call> matching;
    for (const Call &call : m_calls)
        if (call.what == what)
            matching.append(call);
    return matching;
}

} // namespace Trainer
