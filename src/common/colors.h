#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace Trainer {

// Turns a stored colour &H00BBGGRR& into a QColor. A value &H800000nn& names the desktop's
// system colour nn: its colour in the classic scheme (systemColor()).
QColor storedColor(quint32 value);

// Back and fore colours of a control, kept in its palette so tests and styles read one place.
void setBackColor(QWidget *widget, const QColor &color);
QColor backColor(const QWidget *widget);
void setForeColor(QWidget *widget, const QColor &color);

} // namespace Trainer
