#include "testmain.h"
#include "testrun.h"

#include "platform/fonts.h"
#include "platform/mainlandmarks.h"
#include "platform/windowhost.h"
#include "shell/overviewtexts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QtMath>

using namespace Trainer;

// The faces and their lines as this screen draws them. The suite runs twice: at a scale factor
// of 1, where the Song face is drawn from its bitmaps, and at 2, where it is drawn smooth.

namespace {

const QString SongStandIn = QStringLiteral("AR PL UMing CN");

qreal scale()
{
    return qApp->devicePixelRatio();
}

bool drawnFromBitmaps()
{
    return scale() == 1;
}

// The Song stand-in itself at the size and with the rendering of a "宋体" face.
QFont standInLike(const QFont &song)
{
    QFont font(SongStandIn);
    font.setPixelSize(QFontInfo(song).pixelSize());
    font.setStyleStrategy(song.styleStrategy());
    return font;
}

// Every character the program's texts hold, and the marks.
QString everyCharacter()
{
    QSet<QChar> characters;
    const auto take = [&characters](const QString &text) {
        for (const QChar c : text)
            characters.insert(c);
    };
    const QuestionBank &bank = TestRun::builtInBank();
    const auto takeAll = [&take](const ExerciseList &exercises) {
        for (const Exercise &exercise : exercises) {
            take(exercise.question);
            for (const QString &step : exercise.steps)
                take(step);
        }
    };
    for (int set = 1; set <= SetCount; ++set)
        takeAll(bank.mockSet(set));
    for (int chapter = 1; chapter <= ChapterCount; ++chapter)
        takeAll(bank.chapter(chapter));
    takeAll(bank.demoTasks());
    for (const OverviewText text : {OverviewText::ExamIntro, OverviewText::ExamContent,
                                    OverviewText::StudyMethod, OverviewText::ExamTips})
        for (const QString &line : overviewLines(text))
            take(line);
    take(QStringLiteral("，。、．；：！？"));
    QString all;
    for (const QChar c : characters)
        if (c.isPrint())
            all += c;
    return all;
}

// How far each pixel is from the background towards the ink: 0 for background, 1 for ink.
qreal inkAt(QRgb pixel, QRgb background, QRgb ink)
{
    const auto distance = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
    };
    return qreal(distance(pixel, background)) / distance(ink, background);
}

// The rows (in device pixels) of a picture that carry anything but its background.
QList<int> rowsWithInk(const QImage &picture, QRgb background)
{
    QList<int> rows;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background) {
                rows << y;
                break;
            }
    return rows;
}

// The part of a control that controls in front of it cover, in its own coordinates.
QRegion coveredPart(const QWidget *control)
{
    QRegion covered;
    const QObjectList siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        const auto *front = qobject_cast<const QWidget *>(siblings.at(i));
        if (front && front->isVisible())
            covered |= front->geometry().intersected(control->geometry());
    }
    return covered.translated(-control->pos());
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ink of a label's text in device pixels: its own picture beside the same label without
// text.
QList<QPoint> inkOfText(QLabel *label)
{
    const QImage withText = grabbed(label);
    const QString text = label->text();
    label->setText({});
    const QImage without = grabbed(label);
    label->setText(text);
    QList<QPoint> ink;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if (withText.pixel(x, y) != without.pixel(x, y))
                ink << QPoint(x, y);
    return ink;
}

} // namespace

class FacesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void marksSitWhereMainlandTextHasThem_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("low");
        for (const double points : {9.0, 12.0}) {
            for (const char16_t mark : {u'，', u'。', u'、'})
                QTest::addRow("%g pt %s", points, qPrintable(QString(QChar(mark))))
                    << points << QString(QChar(mark)) << true;
            for (const char16_t mark : {u'：', u'；', u'！', u'？'})
                QTest::addRow("%g pt %s", points, qPrintable(QString(QChar(mark))))
                    << points << QString(QChar(mark)) << false;
        }
    }
    // Mainland text sets the marks in the left half of their cell, stops and commas in its
    // lower half, at every size and scale; at the sizes with bitmaps they are crisp and black.
    void marksSitWhereMainlandTextHasThem()
    {
        QFETCH(double, points);
        QFETCH(QString, mark);
        QFETCH(bool, low);
        const QFont song = face(QStringLiteral("宋体"), points);
        const QFontMetricsF metrics(song);
        const QString before = QStringLiteral("考");
        const QRectF cell(metrics.horizontalAdvance(before), 0, metrics.horizontalAdvance(mark),
                          metrics.ascent() + metrics.descent());
        QImage picture((QSizeF(3 * cell.width(), cell.height()) * scale()).toSize(),
                       QImage::Format_RGB32);
        picture.setDevicePixelRatio(scale());
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(song);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, metrics.ascent()), before + mark + before);
        painter.end();

        const QRectF inDevice(cell.topLeft() * scale(), cell.size() * scale());
        int inkPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (drawnFromBitmaps())
                    QVERIFY2(pixel == Qt::white || pixel == Qt::black,
                             qPrintable(QStringLiteral("grey at (%1, %2)").arg(x).arg(y)));
                if (pixel == Qt::white || !inDevice.contains(x + 0.5, y + 0.5))
                    continue;
                ++inkPixels;
                const QPointF at = QPointF(x + 0.5, y + 0.5) - inDevice.topLeft();
                QVERIFY2(at.x() < inDevice.width() / 2,
                         qPrintable(QStringLiteral("ink at (%1, %2) of the cell").arg(x).arg(y)));
                if (low)
                    QVERIFY2(
                        at.y() > inDevice.height() / 2,
                        qPrintable(QStringLiteral("ink at (%1, %2) of the cell").arg(x).arg(y)));
            }
        QVERIFY(inkPixels > 0);
    }

    void songFaceMeasuresAsItsStandIn_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("9 pt") << 9.0;
        QTest::newRow("12 pt") << 12.0;
    }
    // Latin letters and digits stay half a Chinese character wide and the marks a whole one, so
    // every text keeps its width, its line breaks and its lines.
    void songFaceMeasuresAsItsStandIn()
    {
        QFETCH(double, points);
        const QFont song = face(QStringLiteral("宋体"), points);
        const QFontMetricsF metrics(song);
        const QFontMetricsF standIn(standInLike(song));
        for (const QChar c : everyCharacter())
            QVERIFY2(metrics.horizontalAdvance(c) == standIn.horizontalAdvance(c),
                     qPrintable(QStringLiteral("\"%1\" is %2 px wide, in the stand-in %3 px")
                                    .arg(c)
                                    .arg(metrics.horizontalAdvance(c))
                                    .arg(standIn.horizontalAdvance(c))));
        QCOMPARE(metrics.ascent(), standIn.ascent());
        QCOMPARE(metrics.descent(), standIn.descent());
        QCOMPARE(metrics.height(), standIn.height());
        QCOMPARE(metrics.underlinePos(), standIn.underlinePos());
        QCOMPARE(metrics.lineWidth(), standIn.lineWidth());
    }

    // Every control that draws Song text, in every window, takes the marks from the marks face
    // and every other character from the stand-in.
    void everySongControlDrawsTheMarks()
    {
        TestRun run;
        int songControls = 0;
        for (const QString &window : run.host().registeredWindows()) {
            QWidget *shown = run.host().touch(window);
            for (const QWidget *control : shown->findChildren<QWidget *>()) {
                if (control->font().family() != QStringLiteral("宋体"))
                    continue;
                ++songControls;
                const QString name = window + "." + control->objectName();
                QVERIFY2(facesDrawing(control->font(), QStringLiteral("，。、：")) ==
                             QStringList{mainlandMarksFamily().toLower()},
                         qPrintable(name));
                QVERIFY2(facesDrawing(control->font(), QStringLiteral("考试 Word 2003")) ==
                             QStringList{SongStandIn.toLower()},
                         qPrintable(name));
            }
        }
        QVERIFY(songControls > 100);
    }

    // The count of the exam clock is bold Song at every scale: its strokes carry two thirds as
    // much ink again as the same count in the regular face (the toolkit's own emboldening adds
    // a little over half at a scale factor of 2).
    void clockCountIsBoldSong()
    {
        TestRun run;
        run.openQuestionWindow("Form46");
        auto *count = run.host().control<QLabel>("Form46", "Label1");
        QVERIFY(count->font().bold());
        QCOMPARE(facesDrawing(count->font(), count->text()), QStringList{SongStandIn.toLower()});
        const QRgb background = count->palette().color(QPalette::Window).rgb();
        const QRgb ink = count->palette().color(QPalette::WindowText).rgb();
        const auto weight = [count, background, ink] {
            const QImage picture = grabbed(count);
            qreal sum = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    sum += inkAt(picture.pixel(x, y), background, ink);
            return sum / (scale() * scale());
        };
        const qreal bold = weight();
        // The strokes are solid: copies drawn two device pixels apart would leave a pale pixel
        // between two dark ones in every row of every stroke.
        const QImage picture = grabbed(count);
        int pale = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 1; x + 1 < picture.width(); ++x)
                pale += inkAt(picture.pixel(x - 1, y), background, ink) > 0.7 &&
                        inkAt(picture.pixel(x, y), background, ink) < 0.6 &&
                        inkAt(picture.pixel(x + 1, y), background, ink) > 0.7;
        QVERIFY2(pale < 10, qPrintable(QStringLiteral("%1 pale pixels inside strokes").arg(pale)));
        QFont regular = count->font();
        regular.setBold(false);
        count->setFont(regular);
        const qreal thin = weight();
        QVERIFY2(
            3 * bold >= 5 * thin,
            qPrintable(QStringLiteral("bold %1, regular %2 pixels of ink").arg(bold).arg(thin)));
    }

    void linkCaptionsShowWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::newRow("start, web") << "Form1"
                                    << "Label2";
        QTest::newRow("start, mail") << "Form1"
                                     << "Label3";
        QTest::newRow("menu, web") << "Form59"
                                   << "Label2";
        QTest::newRow("menu, mail") << "Form59"
                                    << "Label5";
    }
    // No character of a link caption lies under the control beside it.
    void linkCaptionsShowWhole()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        TestRun run;
        run.host().show(window);
        auto *link = run.host().control<QLabel>(window, label);
        const QRegion covered = coveredPart(link);
        const QList<QPoint> ink = inkOfText(link);
        QVERIFY(!ink.isEmpty());
        for (const QPoint &at : ink) {
            // The logical pixel that holds the device pixel.
            const QPoint logical(qFloor(at.x() / scale()), qFloor(at.y() / scale()));
            QVERIFY2(!covered.contains(logical),
                     qPrintable(QStringLiteral("ink at (%1, %2) lies under a control")
                                    .arg(logical.x())
                                    .arg(logical.y())));
        }
    }

    void descriptionLinesStayApart_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("lines");
        QTest::newRow("practice") << "Option1(0)" << 2;
        QTest::newRow("exam") << "Option1(1)" << 3;
    }
    // The mode description's lines touch neither the label's border nor each other.
    void descriptionLinesStayApart()
    {
        QFETCH(QString, option);
        QFETCH(int, lines);
        TestRun run;
        run.host().show("Form43");
        run.click("Form43", option);
        auto *description = run.host().control<QLabel>("Form43", "Label2");
        const QRect inside = description->contentsRect();
        const QImage picture =
            grabbed(description).copy(QRect(inside.topLeft() * scale(), inside.size() * scale()));
        const QRgb background = picture.pixel(picture.width() - 1, picture.height() / 2);
        const QList<int> rows = rowsWithInk(picture, background);
        QVERIFY(!rows.isEmpty());
        QVERIFY2(rows.first() > 0, "the first line touches the top border");
        QVERIFY2(rows.last() < picture.height() - 1, "the last line touches the bottom border");
        int bands = 1;
        for (qsizetype i = 1; i < rows.size(); ++i)
            bands += rows.at(i) > rows.at(i - 1) + 1;
        QCOMPARE(bands, lines);
    }
};

TRAINER_TEST_MAIN(FacesTest)
#include "tst_faces.moc"
