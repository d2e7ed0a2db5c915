#include "fonts.h"

#include <QApplication>
#include <QFontInfo>

#include <cmath>

namespace Trainer {

namespace {

const QString DefaultFamily = QStringLiteral("Noto Sans CJK SC");

struct Substitution
{
    const char16_t *windowsFace;
    const char16_t *installedFace;
};

// "宋体" draws Latin letters and digits exactly half a Chinese character wide, and the question
// box was laid out for that: only a Song face that does the same wraps every question into the
// box's four lines. Only one Kai face is packaged, so it stands in for both calligraphic faces.
constexpr Substitution Substitutions[] = {
    {u"宋体", u"AR PL UMing CN"},
    {u"黑体", u"Noto Sans CJK SC"},
    {u"楷体_GB2312", u"AR PL UKai CN"},
    {u"华文新魏", u"AR PL UKai CN"},
};

} // namespace

void installFonts()
{
    for (const Substitution &substitution : Substitutions)
        QFont::insertSubstitution(QString::fromUtf16(substitution.windowsFace),
                                  QString::fromUtf16(substitution.installedFace));
    QApplication::setFont(face(DefaultFamily, 9));
}

QFont face(const QString &family, qreal points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont monospaceCjkFace(qreal points)
{
    QFont font = face(QStringLiteral("Noto Sans Mono CJK SC"), points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

int lineHeight(const QFont &font)
{
    return QFontInfo(font).pixelSize();
}

int baselineDepth(const QFont &font)
{
    // The stand-in faces draw up to 0.9 em above their baseline and a pixel or two below it,
    // so the whole of their characters lies within the line.
    return int(std::ceil(0.9 * lineHeight(font)));
}

} // namespace Trainer
