#pragma once

#include <QProxyStyle>

class QPushButton;

namespace Trainer {

// The look of the desktop these windows were drawn for, over Qt's Fusion style:
// - text keeps the line of the faces the places were made for (see lineHeight()), so captions
//   and fixed texts fit their controls in the taller stand-in faces;
// - a graphical button shows its back colour flat, in a plain raised border;
// - a frame is an etched rectangle whose caption interrupts the top line; without a caption
//   the line runs along the frame's top edge.
class ClassicStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicStyle();

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
};

// Makes a button graphical: drawn in its back colour rather than as a toolkit button.
void setGraphical(QPushButton *button);
bool isGraphical(const QWidget *widget);

} // namespace Trainer
