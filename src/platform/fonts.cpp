#include "fonts.h"

#include "mainlandmarks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace Trainer {

namespace {

const QString SongFace = QStringLiteral("宋体");
const QString SongStandIn = QStringLiteral("AR PL UMing CN");

struct Substitution
{
    const char16_t *windowsFace;
    const char16_t *installedFace;
    // Hinted to the pixel grid, the face's characters fill its em from its top row to its
    // bottom one: its lines get a free row between them.
    bool fillsItsEm = false;
};

// "宋体" draws Latin letters and digits exactly half a Chinese character wide, and the question
// box was laid out for that: only a Song face that does the same wraps every question into the
// box's four lines. The GB Kai face sets its marks as mainland text does; no Xinwei face is
// packaged, so it stands in for both calligraphic faces.
constexpr Substitution Substitutions[] = {
    {u"宋体", u"AR PL UMing CN"},
    {u"黑体", u"Noto Sans CJK SC"},
    {u"楷体_GB2312", u"AR PL KaitiM GB", true},
    {u"华文新魏", u"AR PL KaitiM GB", true},
};

// The Song stand-in carries hand-made bitmaps for these pixel sizes, as the original face does.
constexpr int FirstStrike = 11;
constexpr int LastStrike = 16;

bool drawnFromStrike(const QFont &font)
{
    if (font.family() != SongFace && font.family() != SongStandIn)
        return false;
    const qreal pixels = QFontInfo(font).pixelSize() * qGuiApp->devicePixelRatio();
    const int whole = qRound(pixels);
    return qFuzzyCompare(pixels, qreal(whole)) && whole >= FirstStrike && whole <= LastStrike;
}

bool fillsItsEm(const QFont &font)
{
    return std::any_of(std::begin(Substitutions), std::end(Substitutions),
                       [&font](const Substitution &substitution) {
                           return substitution.fillsItsEm &&
                                  font.family() == QString::fromUtf16(substitution.windowsFace);
                       });
}

} // namespace

void installFonts()
{
    // The marks come first, the stand-in draws every other character.
    const bool marks =
        QFontDatabase::addApplicationFontFromData(mainlandMarksFace(QFont(SongStandIn))) >= 0;
    for (const Substitution &substitution : Substitutions) {
        QStringList faces{QString::fromUtf16(substitution.installedFace)};
        if (marks && faces.first() == SongStandIn)
            faces.prepend(mainlandMarksFamily());
        QFont::insertSubstitutions(QString::fromUtf16(substitution.windowsFace), faces);
    }
    QApplication::setFont(face(SongFace, 9));
}

QFont face(const QString &family, qreal points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    // Set either way, so that no face inherits the default face's choice. Where a face has a
    // bitmap of its own, that is drawn crisp and black; an outline is drawn smooth.
    font.setStyleStrategy(drawnFromStrike(font) ? QFont::NoAntialias : QFont::PreferAntialias);
    if (fillsItsEm(font))
        font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int lineHeight(const QFont &font)
{
    return QFontInfo(font).pixelSize() + (fillsItsEm(font) ? 1 : 0);
}

int baselineDepth(const QFont &font)
{
    // A face whose own line is its pixel size keeps its baseline, below the free row if it has
    // one. The other stand-in faces draw up to 0.9 em above their baseline and a pixel or two
    // below it, so the whole of their characters lies within the line.
    const int pixels = QFontInfo(font).pixelSize();
    const int freeRow = lineHeight(font) - pixels;
    const QFontMetrics metrics(font);
    if (metrics.height() == pixels)
        return freeRow + metrics.ascent();
    return freeRow + int(std::ceil(0.9 * pixels));
}

bool drawnBoldByHand(const QFont &font)
{
    if (!font.bold())
        return false;
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::none_of(styles.cbegin(), styles.cend(), [&family](const QString &style) {
        return QFontDatabase::weight(family, style) >= QFont::Bold;
    });
}

} // namespace Trainer
