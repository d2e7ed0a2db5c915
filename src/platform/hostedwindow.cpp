#include "hostedwindow.h"

#include "desktop.h"
#include "windowhost.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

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

void HostedWindow::keyPressEvent(QKeyEvent *event)
{
    // On the desktop these windows come from, Enter presses the focused button as Space does.
    // Qt's buttons take Enter only when they are default buttons, which the classic style draws
    // with a narrower bevel, so a focused button passes Enter up to its window, and it lands here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (enter && button && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace Trainer
