#pragma once

#include "controls.h"

#include <QLabel>

namespace Trainer {

// A label that answers a click: a left press and release over the label, as on a button.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &text = {}, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A clickable label named, placed and dressed as addLabel does, with its mouse cursor.
ClickableLabel *addClickableLabel(QWidget *parent, const QString &name, const QString &caption,
                                  const TwipsRect &place, const LabelLook &look,
                                  Qt::CursorShape cursor = Qt::ArrowCursor);

// An invisible click area over a picture: it draws nothing and answers a click.
ClickableLabel *addClickArea(QWidget *parent, const QString &name, const TwipsRect &place);

} // namespace Trainer
