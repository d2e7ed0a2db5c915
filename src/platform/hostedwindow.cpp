#include "hostedwindow.h"

#include "windowhost.h"

#include <QCloseEvent>

namespace Trainer {

HostedWindow::HostedWindow(WindowHost &host, const QString &name)
    : QWidget(nullptr, Qt::Window), m_host(host)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void HostedWindow::closeEvent(QCloseEvent *event)
{
    // The host decides what a close means; the widget itself is never closed by Qt.
    event->ignore();
    m_host.closeByUser(objectName());
}

} // namespace Trainer
