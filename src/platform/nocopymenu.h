#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace Trainer {

class LockedTextBox;

// Replaces a locked text box's own context menu with the window's one-item menu "快捷菜单":
// a press of the right button alone pops it up at the mouse; its item does nothing. Keyboard
// selection and copying stay as in any read-only box.
class NoCopyMenu : public QObject
{
    Q_OBJECT

public:
    NoCopyMenu(LockedTextBox *box, const QString &itemCaption);

    QMenu *menu() const { return m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LockedTextBox *m_box;
    QMenu *m_menu;
};

} // namespace Trainer
