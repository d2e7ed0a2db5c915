#include "hostedwindow.h"

#include "desktop.h"
#include "windowhost.h"

#include <QCloseEvent>

namespace Trainer {

HostedWindow::HostedWindow(WindowHost &host, const QString &name)
    : QWidget(nullptr, Qt::Window), m_host(host)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool HostedWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The window system has just been given the title, with the program's name standing in for
    // an empty caption; a window without a caption keeps its title bar empty.
    const bool titleGiven =
        event->type() == QEvent::WinIdChange || event->type() == QEvent::WindowTitleChange;
    if (titleGiven && windowTitle().isEmpty() && internalWinId())
        m_host.desktop().showEmptyTitle(this);
    if (event->type() == QEvent::Hide)
        m_host.windowLeftScreen();
    return handled;
}

void HostedWindow::closeEvent(QCloseEvent *event)
{
    // The host decides what a close means; the widget itself is never closed by Qt.
    event->ignore();
    m_host.closeByUser(objectName());
}

} // namespace Trainer
