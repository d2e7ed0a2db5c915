#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace Trainer {

// The desktop's system colour number index (a stored &H800000nn&), as the classic Windows
// scheme gives it: the desktop these windows were drawn for. A number the desktop does not
// have reads as black.
QColor systemColor(quint32 index);

// The application palette, every role of every colour group taken from the same scheme, so
// that the windows and the style's bevels look the same on any desktop, whatever colour scheme
// its platform theme hands to Qt.
QPalette systemPalette();

} // namespace Trainer
