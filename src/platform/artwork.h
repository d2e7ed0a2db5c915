#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace Trainer {

// The program's artwork, from its SVG resources. Drawing one of these pictures takes
// milliseconds (the text in them is filled from glyph outlines); copying a drawn image takes
// microseconds. So each picture is drawn once for each size and pixel ratio it is shown at, the
// first time it is needed, and kept for the run: a window built anew for every exam finds its
// picture drawn already. A resource that is no picture gives a null pixmap.
QPixmap artwork(const QString &resource, const QSize &size, qreal pixelRatio);

// Paints the picture over the rectangle, from the image drawn at the scale the painter paints
// at: the screen's pixel ratio, or that of an image the window is rendered into.
void paintArtwork(QPainter &painter, const QRect &rect, const QString &resource);

// A window icon whose images are artwork too: each drawn once, at the sizes a desktop shows a
// window's icon at (title bar, task switcher), for every pixel ratio asked.
QIcon artworkIcon(const QString &resource);

} // namespace Trainer
