#include "nocopymenu.h"

#include "lockedtextbox.h"

#include <QMenu>
#include <QMouseEvent>

namespace Trainer {

NoCopyMenu::NoCopyMenu(LockedTextBox *box, const QString &itemCaption)
    : QObject(box), m_box(box), m_menu(new QMenu(QStringLiteral("快捷菜单"), box))
{
    m_menu->setObjectName(QStringLiteral("popmenu"));
    QAction *item = m_menu->addAction(itemCaption);
    item->setObjectName(QStringLiteral("neirong"));
    // Neither the box nor its viewport may offer the standard edit menu.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    box->viewport()->installEventFilter(this);
}

bool NoCopyMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton && press->buttons() == Qt::RightButton) {
            m_menu->popup(press->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Trainer
