#pragma once

#include <QFont>
#include <QString>

namespace Trainer {

// Maps the Chinese face names the windows use to faces installed on this desktop, and sets
// the program's default face explicitly rather than leaving it to the locale.
void installFonts();

// A named face at a size in points, as the windows specify it ("宋体" 12, "楷体_GB2312" 14.25).
QFont face(const QString &family, qreal points, bool bold = false, bool underline = false);

// The face in which a Chinese character is exactly two Latin characters wide.
QFont monospaceCjkFace(qreal points = 9);

} // namespace Trainer
