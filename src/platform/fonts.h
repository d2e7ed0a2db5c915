#pragma once

#include <QFont>
#include <QString>

namespace Trainer {

// Maps the Chinese face names the windows use to faces installed on this desktop, and sets
// the program's default face explicitly rather than leaving it to the locale.
void installFonts();

// A named face at a size in points, as the windows specify it ("宋体" 12, "楷体_GB2312" 14.25).
QFont face(const QString &family, qreal points, bool bold = false, bool underline = false);

// The line of the faces these windows were laid out for. They set Chinese solid: a line is
// exactly the face's pixel size high, a row of it free below the characters. The Song face
// drawn from its bitmaps has this line of its own; text that must fit its control is laid out
// with it in the taller stand-in faces too. A face whose characters fill its em has a free row
// more, above them, so that its lines never touch.
int lineHeight(const QFont &font);
// How far below the top of such a line its baseline lies.
int baselineDepth(const QFont &font);

// A bold font whose face has no bold of its own: the desktop draws it by drawing the regular
// characters again a pixel to the right.
bool drawnBoldByHand(const QFont &font);

} // namespace Trainer
