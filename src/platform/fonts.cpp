#include "fonts.h"

#include <QApplication>

namespace Trainer {

namespace {

const QString DefaultFamily = QStringLiteral("Noto Sans CJK SC");

struct Substitution
{
    const char16_t *windowsFace;
    const char16_t *installedFace;
};

// Only one Kai face is packaged, so it stands in for both calligraphic faces.
constexpr Substitution Substitutions[] = {
    {u"宋体", u"Noto Serif CJK SC"},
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

} // namespace Trainer
