#include "testmain.h"
#include "testrun.h"

#include "platform/svgpicture.h"
#include "platform/windowhost.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <climits>

#include <private/qhighdpiscaling_p.h>

using namespace Trainer;

namespace {

// The artwork as its SVG draws it, at a size and pixel ratio.
QImage drawnFromItsSvg(const QString &resource, const QSize &size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter, QRectF(QPointF(), size));
    return image;
}

// How many pixels of the area (in logical pixels) differ from the artwork, where the artwork
// covers them wholly: what lies behind its transparent parts is the window's.
int pixelsUnlikeTheArtwork(const QImage &shown, const QImage &artwork, const QRect &area)
{
    const qreal ratio = artwork.devicePixelRatio();
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    int unlike = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qAlpha(artwork.pixel(x, y)) == 255 && shown.pixel(x, y) != artwork.pixel(x, y))
                ++unlike;
    return unlike;
}

// What a paint puts on its device: the images it copies, each by its identity, and how many
// shapes it draws itself (paths, polygons, ellipses, text: what drawing an SVG consists of).
// Rectangles and lines, a border's, are left out.
class PaintRecorder : public QPaintDevice
{
public:
    explicit PaintRecorder(const QSize &size) : m_size(size) {}

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<qint64> &images() const { return m_engine.images; }
    int shapes() const { return m_engine.shapes; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        Type type() const override { return User; }

        void drawPixmap(const QRectF &, const QPixmap &pixmap, const QRectF &) override
        {
            images.append(pixmap.cacheKey());
        }
        void drawImage(const QRectF &, const QImage &image, const QRectF &,
                       Qt::ImageConversionFlags) override
        {
            images.append(image.cacheKey());
        }
        void drawPath(const QPainterPath &) override { ++shapes; }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++shapes; }
        void drawEllipse(const QRectF &) override { ++shapes; }
        void drawTextItem(const QPointF &, const QTextItem &) override { ++shapes; }
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}

        QList<qint64> images;
        int shapes = 0;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// One paint of the picture alone, recorded.
struct RecordedPaint
{
    QList<qint64> images;
    int shapes;
};

RecordedPaint paintOf(QWidget *picture)
{
    PaintRecorder recorder(picture->size());
    picture->render(&recorder, {}, {}, QWidget::RenderFlags());
    return {recorder.images(), recorder.shapes()};
}

// The screen's scale set for a while, as when the desktop's scale is changed.
class ScreenScale
{
public:
    explicit ScreenScale(qreal factor)
    {
        QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), factor);
    }
    ~ScreenScale() { QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), 1); }
    ScreenScale(const ScreenScale &) = delete;
    ScreenScale &operator=(const ScreenScale &) = delete;
};

void addPictureRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("resource");
    const struct
    {
        const char *row, *window, *picture, *resource;
    } pictures[] = {
        {"cover", "Form1", "Image1", ":/assets/cover.svg"},
        {"menu title", "Form59", "Image1", ":/assets/title.svg"},
        {"banner", "Form6", "Image1", ":/assets/banner.svg"},
        {"exit button", "Form6", "Image4", ":/assets/exit-button.svg"},
        {"exam login", "Form44", "Image1", ":/assets/login.svg"},
        {"demo login", "Form12", "Image1", ":/assets/login.svg"},
        {"exam loading", "Form45", "Image1", ":/assets/loading-exam.svg"},
        {"demo loading", "Form14", "Image1", ":/assets/loading-demo.svg"},
        {"exam card", "Form53", "Image1", ":/assets/card.svg"},
        {"demo card", "Form21", "Image1", ":/assets/card.svg"},
    };
    for (const auto &each : pictures)
        QTest::newRow(each.row) << QString::fromLatin1(each.window)
                                << QString::fromLatin1(each.picture)
                                << QString::fromLatin1(each.resource);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    // Inside its border, if it has one, a picture shows its artwork filling the control. When
    // the screen's scale then doubles, it is as sharp as its artwork drawn at the new scale, not
    // the old image enlarged.
    void picturesShowTheirArtworkAtEachScale_data() { addPictureRows(); }
    void picturesShowTheirArtworkAtEachScale()
    {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QString, resource);
        TestRun run;
        run.host().show(window);
        QWidget *control = run.host().control<QWidget>(window, picture);
        for (const qreal scale : {1.0, 2.0}) {
            const ScreenScale screen(scale);
            const QImage shown = control->grab().toImage();
            QCOMPARE(shown.devicePixelRatio(), scale);
            const QImage artwork = drawnFromItsSvg(resource, control->size(), scale);
            QCOMPARE(pixelsUnlikeTheArtwork(shown, artwork, control->contentsRect()), 0);
        }
    }

    // The login screens' picture is framed: the border lies over the picture's outermost
    // pixels all round, in the border's colour.
    void borderLiesOverThePicturesEdge_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("exam") << "Form44";
        QTest::newRow("demo") << "Form12";
    }
    void borderLiesOverThePicturesEdge()
    {
        QFETCH(QString, login);
        TestRun run;
        auto *picture = run.host().control<QFrame>(login, "Image1");
        const QImage shown = picture->grab().toImage();
        const QRgb border = picture->palette().color(QPalette::WindowText).rgb();
        const QRect edge = picture->rect();
        int offBorder = 0;
        for (int x = edge.left(); x <= edge.right(); ++x)
            offBorder +=
                (shown.pixel(x, edge.top()) != border) + (shown.pixel(x, edge.bottom()) != border);
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            offBorder +=
                (shown.pixel(edge.left(), y) != border) + (shown.pixel(edge.right(), y) != border);
        QCOMPARE(offBorder, 0);
        // Under the border the artwork has colours of its own.
        const QImage artwork =
            drawnFromItsSvg(QStringLiteral(":/assets/login.svg"), picture->size(), 1);
        QVERIFY(pixelsUnlikeTheArtwork(shown, artwork, edge) > 0);
    }

    // Painting a picture copies one image and draws nothing itself; every later paint, in
    // this window or in one built anew in its place, copies that same image: the artwork was
    // drawn once.
    void picturesAreDrawnOnceAndCopiedAfterwards_data() { addPictureRows(); }
    void picturesAreDrawnOnceAndCopiedAfterwards()
    {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        TestRun run;
        const RecordedPaint first = paintOf(run.host().control<QWidget>(window, picture));
        QCOMPARE(first.shapes, 0);
        QCOMPARE(first.images.size(), 1);
        QCOMPARE(paintOf(run.host().control<QWidget>(window, picture)).images, first.images);

        run.host().unload(window);
        TestRun::flushDeletes();
        QCOMPARE(paintOf(run.host().control<QWidget>(window, picture)).images, first.images);
    }

    // Every new window hands its icon's images to the window system: they are the artwork,
    // drawn at the size and pixel ratio asked, and the same images each time.
    void windowIconsAreDrawnOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        for (const int size : {16, 32, 48}) {
            for (const qreal ratio : {1.0, 2.0}) {
                const QByteArray shown =
                    QByteArray::number(size) + " at " + QByteArray::number(ratio);
                QTest::newRow("program " + shown) << "Form1"
                                                  << ":/assets/icon.svg" << size << ratio;
                QTest::newRow("login " + shown) << "Form44"
                                                << ":/assets/login-icon.svg" << size << ratio;
            }
        }
    }
    void windowIconsAreDrawnOnce()
    {
        QFETCH(QString, window);
        QFETCH(QString, resource);
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        TestRun run;
        const QIcon icon = run.host().touch(window)->windowIcon();
        const QPixmap image = icon.pixmap(QSize(size, size), ratio);
        QCOMPARE(image.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawnFromItsSvg(resource, QSize(size, size), ratio));
        QCOMPARE(icon.pixmap(QSize(size, size), ratio).cacheKey(), image.cacheKey());
    }
};

TRAINER_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
