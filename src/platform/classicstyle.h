#pragma once

#include <QProxyStyle>

namespace Trainer {

// The look of the desktop these windows were drawn for: Qt's classic Windows style, whose
// buttons (a graphical one in its back colour), scroll bars, combo box, option buttons, frames
// and text boxes share one raised and sunken 3D look and show a dotted focus rectangle, with:
// - text in the line of the faces the places were made for (see lineHeight()), so captions and
//   fixed texts fit their controls in the taller stand-in faces too;
// - a frame's top line through the middle of that line, broken by the caption;
// - a box's buttons without icons, in the middle under its text.
class ClassicStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicStyle();

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
};

} // namespace Trainer
