#include "classicstyle.h"

#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <qdrawutil.h>

namespace Trainer {

namespace {

const char *const GraphicalProperty = "graphical";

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
    QTextLayout layout(text, font, painter->device());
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
    layout.draw(painter, QPointF(rect.left(), top));
}

// The four sides of a rectangle, the top one broken between gapLeft and gapRight.
void drawSides(QPainter *painter, const QRect &r, int gapLeft, int gapRight)
{
    if (gapLeft > gapRight) {
        painter->drawLine(r.topLeft(), r.topRight());
    } else {
        if (gapLeft > r.left())
            painter->drawLine(r.topLeft(), QPoint(gapLeft - 1, r.top()));
        if (gapRight < r.right())
            painter->drawLine(QPoint(gapRight + 1, r.top()), r.topRight());
    }
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
}

QFont fontOf(const QWidget *widget)
{
    return widget ? widget->font() : QApplication::font();
}

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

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

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == CE_PushButtonBevel && isGraphical(widget)) {
        const bool down = option->state & (State_Sunken | State_On);
        qDrawWinButton(painter, option->rect, option->palette, down, &option->palette.button());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect && isGraphical(widget)) {
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(widget->rect().adjusted(4, 4, -5, -5));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    const int gapLeft = caption.isValid() ? caption.left() : 1;
    const int gapRight = caption.isValid() ? caption.right() : 0;

    // Etched: a shadow line with a light line right below and beside it.
    painter->save();
    const QRect outer = frame.adjusted(0, 0, -2, -2);
    painter->setPen(option->palette.color(QPalette::Dark));
    drawSides(painter, outer, gapLeft, gapRight);
    painter->setPen(option->palette.color(QPalette::Light));
    drawSides(painter, outer.translated(1, 1), gapLeft, gapRight);
    painter->restore();

    if (caption.isValid())
        drawItemText(painter, caption.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, option->palette,
                     option->state & State_Enabled, box->text, QPalette::WindowText);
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

void setGraphical(QPushButton *button)
{
    button->setProperty(GraphicalProperty, true);
}

bool isGraphical(const QWidget *widget)
{
    return widget && widget->property(GraphicalProperty).toBool();
}

} // namespace Trainer
