#include "mainlandmarks.h"

#include "fontfile.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <optional>

namespace Trainer {

namespace {

struct Mark
{
    char16_t code;
    // The stand-in's outline has it in the middle of the cell: it moves to the lower left,
    // starting where the comma starts and standing on the baseline.
    bool centredOutline;
};

// In the order of their codes, as the character map lists them; glyph n + 1 is mark n.
constexpr Mark Marks[] = {
    {u'、', true},  {u'。', true},  {u'！', false}, {u'，', false},
    {u'．', false}, {u'：', false}, {u'；', false}, {u'？', false},
};
constexpr char16_t Comma = u'，';
constexpr int GlyphCount = int(std::size(Marks)) + 1;

// A size the stand-in has bitmaps for, with its line metrics there.
struct Strike
{
    int pixels;
    int ascent;
    int descent;
    QByteArray lineMetrics;
};

// A mark's bitmap at one size, placed relative to the origin on the baseline (y downward).
struct Bitmap
{
    QPoint topLeft;
    QImage ink;
    int advance = 0;
};

struct Glyph
{
    QPainterPath outline; // in font units, y downward as Qt draws
    int advance = 0;
    QList<Bitmap> bitmaps; // one for each strike
};

// The embedded bitmap tables describe each size in a record of this size; the line metrics
// begin 16 bytes in, the size in pixels 44 bytes in.
constexpr qsizetype StrikeRecordSize = 48;
constexpr qsizetype LineMetricsAt = 16;
constexpr qsizetype LineMetricsSize = 24;
constexpr qsizetype PixelsAt = 44;

int readI8(const QByteArray &table, qsizetype at)
{
    return at < table.size() ? qint8(table.at(at)) : 0;
}

int readU8(const QByteArray &table, qsizetype at)
{
    return at < table.size() ? quint8(table.at(at)) : 0;
}

QList<Strike> strikesOf(const QByteArray &bitmapLocations)
{
    QList<Strike> strikes;
    const quint32 count = readU32(bitmapLocations, 4);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype record = 8 + i * StrikeRecordSize;
        if (record + StrikeRecordSize > bitmapLocations.size())
            break;
        const int pixels = readU8(bitmapLocations, record + PixelsAt);
        const bool square = pixels == readU8(bitmapLocations, record + PixelsAt + 1);
        const bool oneBit = readU8(bitmapLocations, record + PixelsAt + 2) == 1;
        if (square && oneBit)
            strikes.append({pixels, readI8(bitmapLocations, record + LineMetricsAt),
                            -readI8(bitmapLocations, record + LineMetricsAt + 1),
                            bitmapLocations.mid(record + LineMetricsAt, LineMetricsSize)});
    }
    return strikes;
}

// The mark as the stand-in draws it from its bitmap at that size; nothing if it is drawn
// smooth there (then it has no bitmap).
std::optional<Bitmap> drawnBitmap(const QFont &standIn, int pixels, char16_t code)
{
    QFont font(standIn);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    QImage canvas(3 * pixels, 3 * pixels, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QPoint origin(pixels, 2 * pixels);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, QString(QChar(code)));
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            if (pixel == qRgb(255, 255, 255))
                continue;
            if (pixel != qRgb(0, 0, 0))
                return std::nullopt;
            ink |= QRect(x, y, 1, 1);
        }
    if (ink.isEmpty())
        return std::nullopt;
    return Bitmap{ink.topLeft() - origin, canvas.copy(ink),
                  QFontMetrics(font).horizontalAdvance(QChar(code))};
}

// Where the bitmap goes: its middle on the middle of the outline at that size, inside the cell.
QPoint placeOfBitmap(const QRectF &outline, QSize ink, const Strike &strike, int advance)
{
    const int left = qRound(outline.center().x() - ink.width() / 2.0);
    const int top = qRound(outline.center().y() - ink.height() / 2.0);
    return {
        std::clamp(left, 0, std::max(0, advance - ink.width())),
        std::clamp(top, -strike.ascent, std::max(-strike.ascent, strike.descent - ink.height()))};
}

QPoint fontUnits(const QPointF &point)
{
    return {qRound(point.x()), qRound(-point.y())};
}

// A TrueType glyph: its outline as contours of points on and off the curve.
QByteArray glyphData(const QPainterPath &outline)
{
    struct Point
    {
        QPoint at;
        bool onCurve;
    };
    QList<QList<Point>> contours;
    QPointF last;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if (element.isMoveTo())
            contours.append(QList<Point>());
        if (contours.isEmpty())
            return {};
        if (element.isMoveTo() || element.isLineTo()) {
            contours.last().append({fontUnits(element), true});
            last = element;
            continue;
        }
        // Qt raises each quadratic curve of a TrueType outline to a cubic one; this takes it
        // back. Both cubic control points lead to the one quadratic control point.
        if (i + 2 >= outline.elementCount())
            return {};
        const QPointF end = outline.elementAt(i + 2);
        const QPointF control = (3 * QPointF(element) - last) / 2;
        if ((control - (3 * QPointF(outline.elementAt(i + 1)) - end) / 2).manhattanLength() > 1)
            return {};
        last = end;
        contours.last().append({fontUnits(control), false});
        contours.last().append({fontUnits(last), true});
        i += 2;
    }
    QRect bounds;
    for (QList<Point> &contour : contours) {
        if (contour.size() > 1 && contour.first().at == contour.last().at)
            contour.removeLast();
        for (const Point &point : contour)
            bounds |= QRect(point.at, QSize(1, 1));
    }
    if (contours.isEmpty())
        return {};

    FontTable glyph;
    glyph.u16(int(contours.size()))
        .u16(bounds.left())
        .u16(bounds.top())
        .u16(bounds.right())
        .u16(bounds.bottom());
    int end = -1;
    for (const QList<Point> &contour : contours)
        glyph.u16(end += int(contour.size()));
    glyph.u16(0); // no instructions
    for (const QList<Point> &contour : contours)
        for (const Point &point : contour)
            glyph.u8(point.onCurve ? 1 : 0);
    // Each coordinate as a 16-bit step from the point before.
    for (const bool horizontal : {true, false}) {
        int before = 0;
        for (const QList<Point> &contour : contours)
            for (const Point &point : contour) {
                const int value = horizontal ? point.at.x() : point.at.y();
                glyph.u16(value - before);
                before = value;
            }
    }
    QByteArray data = glyph.data();
    data.append((4 - data.size() % 4) % 4, '\0');
    return data;
}

QByteArray characterMap()
{
    const int segments = int(std::size(Marks)) + 1;
    int searchRange = 2;
    int entrySelector = 0;
    while (searchRange * 2 <= 2 * segments) {
        searchRange *= 2;
        ++entrySelector;
    }
    FontTable map;
    map.u16(0).u16(1).u16(3).u16(1).u32(12); // one map, for Unicode
    map.u16(4).u16(16 + 8 * segments).u16(0);
    map.u16(2 * segments).u16(searchRange).u16(entrySelector).u16(2 * segments - searchRange);
    for (const Mark &mark : Marks)
        map.u16(mark.code);
    map.u16(0xFFFF).u16(0);
    for (const Mark &mark : Marks)
        map.u16(mark.code);
    map.u16(0xFFFF);
    int glyph = 1;
    for (const Mark &mark : Marks)
        map.u16(glyph++ - mark.code);
    map.u16(1);
    for (int i = 0; i < segments; ++i)
        map.u16(0);
    return map.data();
}

QByteArray names()
{
    const QList<QPair<int, QString>> entries = {{1, mainlandMarksFamily()},
                                                {2, QStringLiteral("Regular")},
                                                {4, mainlandMarksFamily()},
                                                {6, QStringLiteral("UMingMainlandMarks")}};
    FontTable table;
    table.u16(0).u16(int(entries.size())).u16(6 + 12 * int(entries.size()));
    QByteArray strings;
    for (const auto &[id, text] : entries) {
        QByteArray utf16;
        for (const QChar c : text)
            utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        table.u16(3).u16(1).u16(0x409).u16(id).u16(int(utf16.size())).u16(int(strings.size()));
        strings += utf16;
    }
    return table.bytes(strings).data();
}

void putU16(QByteArray &table, qsizetype at, int value)
{
    if (at + 2 <= table.size()) {
        table[at] = char(quint8(value >> 8));
        table[at + 1] = char(quint8(value));
    }
}

// The embedded bitmaps: their locations and their data.
QPair<QByteArray, QByteArray> bitmapTables(const QList<Strike> &strikes, const QList<Glyph> &glyphs)
{
    FontTable data;
    data.u32(0x00020000);
    FontTable locations;
    locations.u32(0x00020000).u32(quint32(strikes.size()));
    const qsizetype indexesAt = 8 + strikes.size() * StrikeRecordSize;
    QByteArray indexes;
    for (int s = 0; s < strikes.size(); ++s) {
        const quint32 imagesAt = quint32(data.size());
        FontTable index;
        index.u16(1).u16(GlyphCount - 1).u32(8);
        index.u16(1).u16(1).u32(imagesAt);
        for (const Glyph &glyph : glyphs) {
            index.u32(quint32(data.size()) - imagesAt);
            const Bitmap &bitmap = glyph.bitmaps.at(s);
            const QImage &ink = bitmap.ink;
            data.u8(ink.height())
                .u8(ink.width())
                .u8(bitmap.topLeft.x())
                .u8(-bitmap.topLeft.y())
                .u8(bitmap.advance);
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); x += 8) {
                    int byte = 0;
                    for (int bit = 0; bit < 8 && x + bit < ink.width(); ++bit)
                        if (ink.pixel(x + bit, y) == qRgb(0, 0, 0))
                            byte |= 0x80 >> bit;
                    data.u8(byte);
                }
        }
        index.u32(quint32(data.size()) - imagesAt);
        locations.u32(quint32(indexesAt + indexes.size()))
            .u32(quint32(index.size()))
            .u32(1)
            .u32(0)
            .bytes(strikes.at(s).lineMetrics)
            .u16(1)
            .u16(GlyphCount - 1)
            .u8(strikes.at(s).pixels)
            .u8(strikes.at(s).pixels)
            .u8(1)
            .u8(1);
        indexes += index.data();
    }
    return {locations.bytes(indexes).data(), data.data()};
}

// The face's tables. Those that set its metrics are the stand-in's own, so that the face
// measures as the stand-in does at every size.
QByteArray assembled(const QRawFont &design, const QList<Glyph> &glyphs,
                     const QList<Strike> &strikes)
{
    QMap<QByteArray, QByteArray> tables;
    for (const QByteArray tag : {"head", "hhea", "maxp", "OS/2", "post"}) {
        tables[tag] = design.fontTable(tag);
        if (tables[tag].isEmpty())
            return {};
    }
    // Long glyph locations; a metric for every glyph; no glyph names.
    constexpr qsizetype LocationFormatAt = 50;
    constexpr qsizetype MetricsCountAt = 34;
    constexpr qsizetype GlyphCountAt = 4;
    putU16(tables["head"], LocationFormatAt, 1);
    putU16(tables["hhea"], MetricsCountAt, GlyphCount);
    putU16(tables["maxp"], GlyphCountAt, GlyphCount);
    tables["post"] = tables["post"].left(32);
    putU16(tables["post"], 0, 3);
    putU16(tables["post"], 2, 0);

    FontTable outlines;
    FontTable locations;
    FontTable metrics;
    const int unitsPerEm = readU16(tables["head"], 18);
    locations.u32(0);
    metrics.u16(unitsPerEm).u16(0); // the missing glyph: empty, one em wide
    locations.u32(0);
    for (const Glyph &glyph : glyphs) {
        const QByteArray data = glyphData(glyph.outline);
        if (data.isEmpty())
            return {};
        metrics.u16(glyph.advance).u16(readI16(data, 2));
        outlines.bytes(data);
        locations.u32(quint32(outlines.size()));
    }
    tables["glyf"] = outlines.data();
    tables["loca"] = locations.data();
    tables["hmtx"] = metrics.data();
    tables["cmap"] = characterMap();
    tables["name"] = names();
    if (!strikes.isEmpty())
        std::tie(tables["EBLC"], tables["EBDT"]) = bitmapTables(strikes, glyphs);
    return fontFile(tables);
}

// The marks' outlines in font units, those the stand-in centres moved; none if it lacks one.
QList<Glyph> outlinedGlyphs(const QRawFont &design)
{
    QString codes;
    for (const Mark &mark : Marks)
        codes += QChar(mark.code);
    const QList<quint32> indexes = design.glyphIndexesForString(codes);
    if (indexes.size() != qsizetype(std::size(Marks)) || indexes.contains(0))
        return {};
    const QList<QPointF> advances =
        design.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    const qreal commaLeft =
        design.pathForGlyph(indexes.at(codes.indexOf(QChar(Comma)))).boundingRect().left();
    QList<Glyph> glyphs;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        Glyph glyph{design.pathForGlyph(indexes.at(i)), qRound(advances.at(i).x()), {}};
        if (glyph.outline.isEmpty())
            return {};
        const QRectF box = glyph.outline.boundingRect();
        if (Marks[i].centredOutline)
            glyph.outline.translate(commaLeft - box.left(), -box.bottom());
        glyphs.append(glyph);
    }
    return glyphs;
}

// Gives the glyphs their bitmaps at the sizes where the stand-in has bitmaps for every mark,
// and returns those sizes; elsewhere the outlines are drawn.
QList<Strike> addBitmaps(const QFont &standIn, const QRawFont &design, QList<Glyph> &glyphs)
{
    QList<Strike> strikes;
    const qreal unitsPerEm = design.unitsPerEm();
    for (const Strike &strike : strikesOf(design.fontTable("EBLC"))) {
        QList<Bitmap> bitmaps;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const std::optional<Bitmap> drawn = drawnBitmap(standIn, strike.pixels, Marks[i].code);
            if (!drawn)
                break;
            const qreal scale = strike.pixels / unitsPerEm;
            const QRectF box = glyphs.at(i).outline.boundingRect();
            const QRectF outline(box.topLeft() * scale, box.size() * scale);
            bitmaps.append({placeOfBitmap(outline, drawn->ink.size(), strike, drawn->advance),
                            drawn->ink, drawn->advance});
        }
        if (bitmaps.size() != glyphs.size())
            continue;
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            glyphs[i].bitmaps.append(bitmaps.at(i));
        strikes.append(strike);
    }
    return strikes;
}

} // namespace

QString mainlandMarksFamily()
{
    return QStringLiteral("UMing Mainland Marks");
}

QByteArray mainlandMarksFace(const QFont &standIn)
{
    QRawFont design = QRawFont::fromFont(standIn);
    // Only the stand-in itself, with TrueType outlines, which have a profile of version 1.
    if (!design.isValid() ||
        design.familyName().compare(standIn.family(), Qt::CaseInsensitive) != 0 ||
        readU32(design.fontTable("maxp"), 0) != 0x00010000)
        return {};
    const int unitsPerEm = qRound(design.unitsPerEm());
    design.setPixelSize(unitsPerEm);
    QList<Glyph> glyphs = outlinedGlyphs(design);
    if (glyphs.isEmpty())
        return {};
    const QList<Strike> strikes = addBitmaps(standIn, design, glyphs);
    return assembled(design, glyphs, strikes);
}

} // namespace Trainer
