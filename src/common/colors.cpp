#include "colors.h"

#include "systemcolors.h"

#include <QPalette>
#include <QWidget>

namespace Trainer {

namespace {

// The role a control fills its background with: a button's face, a label's or a frame's
// window colour, or whatever role the control was given.
QPalette::ColorRole backRole(const QWidget *widget)
{
    return widget->backgroundRole();
}

} // namespace

QColor storedColor(quint32 value)
{
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(backRole(widget), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor backColor(const QWidget *widget)
{
    return widget->palette().color(backRole(widget));
}

void setForeColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

} // namespace Trainer
