#pragma once

#include "clickablelabel.h"

#include <QSvgRenderer>

namespace Trainer {

// A picture control: artwork from an SVG resource, drawn to fill the control at any scale.
// It answers clicks as a label does, for pictures that act as buttons.
class SvgPicture : public ClickableLabel
{
    Q_OBJECT

public:
    SvgPicture(const QString &resource, QWidget *parent);
    bool hasArtwork() const { return m_renderer.isValid(); }
    const QString &resource() const { return m_resource; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QSvgRenderer m_renderer;
};

SvgPicture *addPicture(QWidget *parent, const QString &name, const QString &resource,
                       const TwipsRect &place, Qt::CursorShape cursor = Qt::ArrowCursor);

} // namespace Trainer
