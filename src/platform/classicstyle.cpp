#include "classicstyle.h"

#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>

namespace Trainer {

namespace {

// A frame's caption starts this far in from the frame's left edge, with a little room on
// either side where the top line stops.
constexpr int CaptionIndent = 7;
constexpr int CaptionPadding = 1;

// Mnemonic markers are never shown: "&&" stands for one ampersand, a lone "&" is dropped.
QString withoutMnemonics(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                shown += text.at(++i);
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

QString shownText(int flags, const QString &text)
{
    QString shown =
        flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic) ? withoutMnemonics(text) : text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

// Lays the text out in lines of the original faces' height, aligned in the rectangle as flags
// say, and draws it with the painter's font and pen.
void drawInOriginalLines(QPainter *painter, const QRect &rect, int flags, const QString &text)
{
    const QFont font = painter->font();
    const int line = lineHeight(font);
    // Bold drawn by hand: the regular characters again at every device pixel up to one pixel to
    // the right, the same weight at every scale. The toolkit's own emboldening is as strong as
    // the face is large in its own pixels, a quarter as strong at a scale factor of 2.
    const bool byHand = drawnBoldByHand(font);
    QFont regular = font;
    regular.setBold(!byHand && font.bold());
    QTextLayout layout(text, regular, painter->device());
    QTextOption option(QStyle::visualAlignment(Qt::LeftToRight, Qt::Alignment(flags)) &
                       Qt::AlignHorizontal_Mask);
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine each = layout.createLine(); each.isValid(); each = layout.createLine()) {
        each.setLineWidth(rect.width());
        each.setPosition(QPointF(0, lines * line + baselineDepth(font) - each.ascent()));
        ++lines;
    }
    layout.endLayout();

    const int height = lines * line;
    int top = rect.top();
    if (flags & Qt::AlignBottom)
        top = rect.bottom() + 1 - height;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - height) / 2;
    const int steps = byHand ? qCeil(painter->device()->devicePixelRatioF()) : 0;
    for (int step = 0; step <= steps; ++step)
        layout.draw(painter, QPointF(rect.left() + (steps ? qreal(step) / steps : 0), top));
}

QFont fontOf(const QWidget *widget)
{
    return widget ? widget->font() : QApplication::font();
}

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                const QPalette &palette, bool, const QString &text,
                                QPalette::ColorRole textRole) const
{
    if (text.isEmpty())
        return;
    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    drawInOriginalLines(painter, rect, flags, shownText(flags, text));
    painter->setPen(saved);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // A box's buttons carry only their captions and stand in the middle under its text.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return false;
    if (hint == SH_MessageBox_CenterButtons)
        return true;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QFont font = fontOf(widget);
    const int line = lineHeight(font);
    const bool captioned = !box->text.isEmpty();
    // The top line runs through the middle of the caption.
    const QRect frame = option->rect.adjusted(0, captioned ? line / 2 : 0, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return option->rect.adjusted(2, captioned ? line : 2, -2, -2);
    case SC_GroupBoxLabel: {
        if (!captioned)
            return {};
        const int width = QFontMetrics(font).horizontalAdvance(withoutMnemonics(box->text));
        return {option->rect.left() + CaptionIndent, option->rect.top(), width + 2 * CaptionPadding,
                line};
    }
    default:
        return {};
    }
}

} // namespace Trainer
