#include "artwork.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include <cmath>

namespace Trainer {

namespace {

// A title bar's icon, the task switcher's, a large one. Every new window hands each size to the
// window system anew, so a size nobody shows is a cost for nothing.
const QList<QSize> IconSizes = {{16, 16}, {32, 32}, {48, 48}};

struct Drawing
{
    QString resource;
    QSize size;
    qreal pixelRatio;

    bool operator==(const Drawing &) const = default;
};

size_t qHash(const Drawing &drawing, size_t seed = 0)
{
    return qHashMulti(seed, drawing.resource, drawing.size.width(), drawing.size.height(),
                      drawing.pixelRatio);
}

QPixmap draw(const Drawing &drawing)
{
    QSvgRenderer renderer(drawing.resource);
    if (!renderer.isValid() || drawing.size.isEmpty())
        return {};
    QPixmap image(drawing.size * drawing.pixelRatio);
    image.setDevicePixelRatio(drawing.pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), drawing.size));
    return image;
}

// Asked by the window system for each new window: the images are the artwork's, in any size
// and pixel ratio, and the same in every mode (a window's icon is only ever shown as it is).
class ArtworkIconEngine : public QIconEngine
{
public:
    explicit ArtworkIconEngine(const QString &resource) : m_resource(resource) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        paintArtwork(*painter, rect, m_resource);
    }
    QIconEngine *clone() const override { return new ArtworkIconEngine(m_resource); }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return artwork(m_resource, size, 1);
    }
    // The size comes in device pixels. An image with the ratio already set is handed on as it
    // is, with no copy made to set it.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        return artwork(m_resource, (QSizeF(size) / scale).toSize(), scale);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return IconSizes; }
    bool isNull() override { return artwork(m_resource, IconSizes.first(), 1).isNull(); }

private:
    QString m_resource;
};

} // namespace

QPixmap artwork(const QString &resource, const QSize &size, qreal pixelRatio)
{
    static QHash<Drawing, QPixmap> drawn;
    const Drawing drawing{resource, size, pixelRatio};
    auto found = drawn.constFind(drawing);
    if (found == drawn.cend())
        found = drawn.insert(drawing, draw(drawing));
    return *found;
}

void paintArtwork(QPainter &painter, const QRect &rect, const QString &resource)
{
    const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    painter.drawPixmap(rect, artwork(resource, rect.size(), scale));
}

QIcon artworkIcon(const QString &resource)
{
    return QIcon(new ArtworkIconEngine(resource));
}

} // namespace Trainer
