/*
 * Makes a label act as a button: a left press arms it, and a left release inside its rectangle
 * emits clicked. The builders dress it through setUpLabel.
 */
#include "clickablelabel.h"

#include <QMouseEvent>

namespace Trainer {

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label cancels the click. Clearing m_pressed either way stops a later
    // release without a press from firing.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

ClickableLabel *addClickableLabel(QWidget *parent, const QString &name, const QString &caption,
                                  const TwipsRect &place, const LabelLook &look,
                                  Qt::CursorShape cursor)
{
    auto *label = new ClickableLabel(caption, parent);
    setUpLabel(label, name, place, look);
    label->setCursor(cursor);
    return label;
}

ClickableLabel *addClickArea(QWidget *parent, const QString &name, const TwipsRect &place)
{
    // An empty caption and the default look give a label that draws nothing of its own.
    return addClickableLabel(parent, name, {}, place, {});
}

} // namespace Trainer
