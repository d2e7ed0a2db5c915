#pragma once

#include "clickablelabel.h"

namespace Trainer {

// A picture control: artwork from an SVG resource, filling the control at any scale. It answers
// clicks as a label does, for pictures that act as buttons.
class SvgPicture : public ClickableLabel
{
    Q_OBJECT

public:
    SvgPicture(const QString &resource, QWidget *parent);
    bool hasArtwork() const;
    const QString &resource() const { return m_resource; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
};

SvgPicture *addPicture(QWidget *parent, const QString &name, const QString &resource,
                       const TwipsRect &place, Qt::CursorShape cursor = Qt::ArrowCursor);

} // namespace Trainer
