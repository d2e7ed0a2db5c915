#include "svgpicture.h"

#include "artwork.h"

#include <QPainter>

namespace Trainer {

SvgPicture::SvgPicture(const QString &resource, QWidget *parent)
    : ClickableLabel({}, parent), m_resource(resource)
{
}

bool SvgPicture::hasArtwork() const
{
    return !artwork(m_resource, size(), devicePixelRatioF()).isNull();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArtwork(painter, rect(), m_resource);
    // A picture with a border has it drawn over its edge.
    drawFrame(&painter);
}

SvgPicture *addPicture(QWidget *parent, const QString &name, const QString &resource,
                       const TwipsRect &place, Qt::CursorShape cursor)
{
    auto *picture = new SvgPicture(resource, parent);
    picture->setObjectName(name);
    picture->setGeometry(place.pixels());
    picture->setCursor(cursor);
    return picture;
}

} // namespace Trainer
