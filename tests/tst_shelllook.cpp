#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "platform/controls.h"
#include "platform/svgpicture.h"
#include "platform/windowhost.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>

using namespace Trainer;

Q_DECLARE_METATYPE(TwipsRect)

namespace {

const QStringList ShellWindows = {"Form1", "Form59", "Form6",  "Form43", "Form47", "Form10",
                                  "Form4", "Form26", "Form44", "Form12", "Form45", "Form14"};

constexpr quint32 NoColor = 0xFFFFFFFF;

// The control, or the window itself for an empty control name.
QWidget *widgetOf(TestRun &run, const QString &window, const QString &control)
{
    return control.isEmpty() ? run.host().touch(window)
                             : run.host().control<QWidget>(window, control);
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

} // namespace

class ShellLookTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void windowPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TwipsRect>("clientArea");
        const QString program =
            QStringLiteral("全国专业技术人员计算机应用能力考试_PowerPoint 2003 中文演示文稿");
        QTest::newRow("start") << "Form1" << program << TwipsRect{3540, 2325, 7215, 7215};
        QTest::newRow("menu") << "Form59" << program << TwipsRect{3795, 2325, 7230, 6975};
        QTest::newRow("exit") << "Form6"
                              << QStringLiteral("沐禾网——最专业的品质生活指南！美丽服装、漂亮包包、"
                                                "个性配饰、健康食饮、时尚数码！")
                              << TwipsRect{3045, 2325, 8865, 2250};
        QTest::newRow("mode") << "Form43"
                              << QStringLiteral("全国专业技术人员计算机应用能力考试_中文Windows XP")
                              << TwipsRect{3540, 3930, 5745, 3705};
        QTest::newRow("topics") << "Form47" << QStringLiteral("考点强化练习")
                                << TwipsRect{3045, 3435, 8730, 4050};
        QTest::newRow("overview") << "Form4" << QStringLiteral("考试概述")
                                  << TwipsRect{2040, 2430, 7005, 4140};
        QTest::newRow("viewer") << "Form26"
                                << QStringLiteral("全国专业技术人员计算机应用能力考试介绍")
                                << TwipsRect{1545, 1530, 10740, 8265};
    }

    void windowPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(TwipsRect, clientArea);
        TestRun run;
        QWidget *widget = run.host().touch(window);
        QCOMPARE(widget->windowTitle(), caption);
        QCOMPARE(widget->geometry(), clientArea.pixels());
        QCOMPARE(widget->minimumSize(), widget->maximumSize());
        QVERIFY(!(widget->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(widget->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void controlPlaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<TwipsRect>("place");
        const auto row = [](const char *window, const char *control, const char *parent,
                            TwipsRect place) {
            QTest::addRow("%s.%s", window, control) << window << control << parent << place;
        };
        row("Form1", "Command4", "Form1", {1560, 6000, 1335, 495});
        row("Form1", "Command3", "Form1", {6360, 6720, 615, 375});
        row("Form1", "Line1", "Form1", {1320, 5880, 4920, 15});
        row("Form1", "Label3", "Form1", {3960, 6840, 2415, 255});
        row("Form1", "Label2", "Form1", {1320, 6840, 2535, 255});
        row("Form1", "Image1", "Form1", {0, 0, 7230, 7230});
        row("Form59", "Command7", "Form59", {6480, 6480, 615, 375});
        row("Form59", "Command4", "Form59", {2880, 4560, 1335, 495});
        row("Form59", "Command2", "Form59", {4440, 4560, 1335, 495});
        row("Form59", "Command1", "Form59", {1320, 4560, 1335, 495});
        row("Form59", "Label5", "Form59", {3720, 6240, 2415, 255});
        row("Form59", "Label2", "Form59", {1080, 6240, 2655, 255});
        row("Form59", "Label1", "Form59", {1080, 6000, 5055, 255});
        row("Form59", "Line2", "Form59", {1080, 4320, 4920, 15});
        row("Form59", "Line1", "Form59", {0, 0, 7920, 15});
        row("Form59", "Image1", "Form59", {0, 0, 7230, 7230});
        row("Form6", "Image1", "Form6", {0, 0, 8850, 1200});
        row("Form6", "Label1", "Form6", {0, 1320, 8775, 375});
        row("Form6", "Image4", "Form6", {4320, 1680, 555, 555});
        row("Form43", "Frame1", "Form43", {0, 0, 5775, 3735});
        row("Form43", "Command1", "Frame1", {5040, 3240, 615, 375});
        row("Form43", "Frame3", "Frame1", {120, 120, 5535, 3015});
        row("Form43", "Frame2", "Frame3", {480, 720, 4695, 1095});
        row("Form43", "Option1(0)", "Frame2", {600, 480, 1335, 375});
        row("Form43", "Option1(1)", "Frame2", {2400, 480, 1695, 375});
        row("Form43", "Command4", "Frame3", {4560, 2160, 735, 375});
        row("Form43", "Label2", "Frame3", {480, 2040, 3975, 735});
        row("Form47", "Frame1", "Form47", {0, 0, 8775, 4095});
        row("Form47", "Command1", "Frame1", {480, 480, 2295, 615});
        row("Form47", "Command2", "Frame1", {480, 1800, 2295, 615});
        row("Form47", "Command3", "Frame1", {480, 3120, 2295, 615});
        row("Form47", "Command4", "Frame1", {3360, 480, 2295, 615});
        row("Form47", "Command9", "Frame1", {3360, 1800, 2295, 615});
        row("Form47", "Command5", "Frame1", {3360, 3120, 2295, 615});
        row("Form47", "Command6", "Frame1", {6120, 480, 2295, 615});
        row("Form47", "Command8", "Frame1", {6120, 1800, 2295, 615});
        row("Form47", "Command7", "Frame1", {7200, 3240, 855, 375});
        row("Form10", "Frame2", "Form10", {2040, 1200, 7575, 1695});
        row("Form10", "Command2", "Frame2", {6240, 720, 975, 375});
        row("Form10", "Frame3", "Frame2", {2880, 240, 3135, 1335});
        row("Form10", "Combo1", "Frame3", {240, 480, 2655, 360});
        row("Form10", "Frame1", "Frame2", {480, 240, 1815, 1335});
        row("Form10", "Line5", "Frame1", {120, 480, 1440, 15});
        row("Form10", "Label6", "Frame1", {120, 720, 1455, 255});
        row("Form10", "Label5", "Frame1", {120, 480, 1455, 375});
        row("Form10", "Command1", "Form10", {8880, 3120, 615, 375});
        row("Form10", "Line1", "Form10", {600, 1440, 1200, 15});
        row("Form10", "Label4", "Form10", {720, 2160, 975, 615});
        row("Form10", "Label3", "Form10", {720, 1560, 975, 495});
        row("Form10", "Label1", "Form10", {1080, 480, 7935, 495});
        row("Form4", "Command6", "Form4", {1440, 2640, 1575, 495});
        row("Form4", "Command5", "Form4", {3960, 1560, 1575, 495});
        row("Form4", "Command4", "Form4", {1440, 1560, 1575, 495});
        row("Form4", "Command3", "Form4", {3960, 600, 1575, 495});
        row("Form4", "Command1", "Form4", {1440, 600, 1575, 495});
        row("Form4", "Command2", "Form4", {3960, 2640, 1575, 495});
        row("Form4", "Frame1", "Form4", {120, 120, 6735, 3855});
        row("Form26", "Text1", "Form26", {120, 120, 10455, 7575});
        row("Form26", "Command2", "Form26", {9720, 7800, 735, 375});
    }

    void controlPlaces()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(TwipsRect, place);
        TestRun run;
        QWidget *widget = run.host().control<QWidget>(window, control);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), place.pixels());
    }

    void controlLooks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("underline");
        const auto row = [](const char *window, const char *control, quint32 back, quint32 fore,
                            const char16_t *family, double points, bool underline = false) {
            QTest::addRow("%s.%s", window, control)
                << window << control << back << fore << QString::fromUtf16(family) << points
                << underline;
        };
        const char16_t *kai = u"楷体_GB2312";
        const char16_t *song = u"宋体";
        const char16_t *plain = song;
        row("Form1", "Command4", 0x00C0FFFF, NoColor, kai, 12);
        row("Form1", "Command3", 0x000080FF, NoColor, kai, 9);
        row("Form1", "Label3", 0x00FFFFFF, 0x00C00000, song, 9, true);
        row("Form1", "Label2", 0x00FFFFFF, 0x00C00000, song, 9, true);
        row("Form59", "Command7", 0x000080FF, NoColor, kai, 9);
        row("Form59", "Command4", 0x00C0FFFF, NoColor, kai, 12);
        row("Form59", "Command2", 0x00C0FFFF, NoColor, kai, 12);
        row("Form59", "Command1", 0x00C0FFFF, NoColor, kai, 12);
        row("Form59", "Label5", 0x00FFFF80, 0x00800000, song, 9, true);
        row("Form59", "Label2", 0x00FFFF80, 0x00800000, song, 9, true);
        row("Form59", "Label1", 0x00FFFF80, 0x00800000, plain, 9);
        row("Form6", "", 0x0080FFFF, NoColor, plain, 9);
        row("Form6", "Label1", 0x0000FFFF, 0x0000C000, u"华文新魏", 12.75);
        row("Form43", "Command1", 0x000080FF, NoColor, plain, 9);
        row("Form43", "Command4", 0x00C0FFFF, NoColor, kai, 12);
        row("Form43", "Frame2", NoColor, NoColor, kai, 14.25);
        row("Form43", "Option1(0)", NoColor, NoColor, kai, 12);
        row("Form43", "Option1(1)", NoColor, NoColor, kai, 12);
        row("Form43", "Label2", 0x0080FFFF, 0x80000008, kai, 10.5);
        for (const char *chapter : {"Command1", "Command2", "Command3", "Command4", "Command9",
                                    "Command5", "Command6", "Command8"})
            row("Form47", chapter, 0x0000FFFF, NoColor, plain, 9);
        row("Form47", "Command7", 0x000080FF, NoColor, plain, 9);
        for (const char *text : {"Command1", "Command3", "Command4", "Command5", "Command6"})
            row("Form4", text, 0x0000FFFF, NoColor, u"黑体", 10.5);
        row("Form4", "Command2", 0x000080FF, NoColor, kai, 10.5);
        row("Form26", "Text1", NoColor, NoColor, song, 9);
        row("Form26", "Command2", NoColor, NoColor, plain, 9);
    }

    void controlLooks()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(quint32, back);
        QFETCH(quint32, fore);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, underline);
        TestRun run;
        QWidget *widget = widgetOf(run, window, control);
        if (back != NoColor)
            QCOMPARE(backColor(widget), storedColor(back));
        if (fore != NoColor)
            QCOMPARE(widget->palette().color(QPalette::WindowText), storedColor(fore));
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().underline(), underline);
    }

    void frontToBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("holder"); // empty: the window itself
        QTest::addColumn<QStringList>("order");
        QTest::newRow("start") << "Form1"
                               << "" << QStringList{"Command4", "Command3", "Line1",
                                                    "Label3",   "Label2",   "Image1"};
        QTest::newRow("menu") << "Form59"
                              << "" << QStringList{"Command7", "Command4", "Label5", "Label2",
                                                   "Label1",   "Line2",    "Line1",  "Image1"};
        QTest::newRow("exit") << "Form6"
                              << "" << QStringList{"Image1", "Label1", "Image4"};
        QTest::newRow("set choice")
            << "Form10"
            << ""
            << QStringList{"Frame2", "Command1", "Line4", "Line1", "Label4", "Label3", "Label1"};
        QTest::newRow("set choice, lower frame")
            << "Form10"
            << "Frame2" << QStringList{"Command2", "Frame3", "Frame1"};
        QTest::newRow("set choice, exam kind")
            << "Form10"
            << "Frame1" << QStringList{"Line8", "Line7", "Line6", "Line5", "Label6", "Label5"};
        QTest::newRow("overview") << "Form4"
                                  << ""
                                  << QStringList{"Command6", "Command5", "Command4", "Command3",
                                                 "Command1", "Command2", "Frame1"};
    }

    // Pictures lie behind the controls: each control is stacked above those listed after it.
    void frontToBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, holder);
        QFETCH(QStringList, order);
        TestRun run;
        const QWidget *parent = holder.isEmpty() ? run.host().touch(window)
                                                 : run.host().control<QWidget>(window, holder);
        const QObjectList children = parent->children();
        qsizetype above = children.size();
        for (const QString &name : order) {
            const auto index = children.indexOf(run.host().control<QWidget>(window, name));
            QVERIFY2(index >= 0 && index < above, qPrintable(name));
            above = index;
        }
    }

    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : ShellWindows)
            QTest::newRow(qPrintable(window)) << window;
    }

    void captionsFitTheirControls()
    {
        QFETCH(QString, window);
        TestRun run;
        QWidget *widget = run.host().touch(window);
        const auto advance = [](const QWidget *control, const QString &text) {
            return QFontMetricsF(control->font()).horizontalAdvance(text);
        };
        for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
            qreal room = button->width() - 4;
            if (qobject_cast<const QRadioButton *>(button))
                room -= button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                        button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            QVERIFY2(advance(button, button->text()) <= room, qPrintable(button->objectName()));
        }
        for (const QLabel *label : widget->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QString name = label->objectName();
            // A caption longer than one line must fit in the label's height once wrapped.
            if (advance(label, label->text()) > label->contentsRect().width()) {
                QVERIFY2(label->wordWrap(), qPrintable(name));
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name));
            }
        }
        for (const QGroupBox *frame : widget->findChildren<QGroupBox *>())
            QVERIFY2(advance(frame, frame->title()) <= frame->width() - 16,
                     qPrintable(frame->objectName()));
    }

    void examDescriptionFitsItsLabel()
    {
        TestRun run;
        run.host().show("Form43");
        run.click("Form43", "Option1(1)");
        const QLabel *description = run.host().control<QLabel>("Form43", "Label2");
        QVERIFY(description->text().startsWith(QStringLiteral("完全模拟考试")));
        // Three lines; the last line's descent may lie on the frame, where these glyphs
        // draw nothing.
        QVERIFY(description->heightForWidth(description->width()) -
                    description->fontMetrics().descent() <=
                description->height());
    }

    void windowsRenderAtTheirSize()
    {
        // Kept for a look when TRAINER_KEEP_SNAPSHOTS is set; thrown away otherwise.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (qEnvironmentVariableIsSet("TRAINER_KEEP_SNAPSHOTS")) {
            folder.setAutoRemove(false);
            qInfo("Snapshots in %s", qPrintable(folder.path()));
        }
        TestRun run;
        for (const QString &window : ShellWindows) {
            run.host().show(window);
            QWidget *widget = run.host().touch(window);
            const QImage image = widget->grab().toImage();
            QCOMPARE(image.size() / image.devicePixelRatio(), widget->size());
            QVERIFY(image.save(folder.filePath(window + ".png")));
            for (const SvgPicture *picture : widget->findChildren<SvgPicture *>())
                QVERIFY2(picture->hasArtwork(), qPrintable(window + "." + picture->objectName()));
        }
        run.click("Form43", "Option1(1)");
        QVERIFY(run.host().touch("Form43")->grab().save(folder.filePath("Form43-exam.png")));
    }

    void roundExitButtonIsDrawnInItsClickArea()
    {
        TestRun run;
        QWidget *exit = run.host().touch("Form6");
        const QImage image = exit->grab().toImage();
        const QRect button = run.host().control<QWidget>("Form6", "Image4")->geometry();
        // The knob fills the click area's middle; the corners outside the round show the window.
        QVERIFY(isRed(image.pixel(button.center().x(), button.top() + 6)));
        QCOMPARE(QColor(image.pixel(button.topLeft() + QPoint(1, 2))), storedColor(0x0080FFFF));
        QCOMPARE(QColor(image.pixel(button.bottomRight() - QPoint(1, 1))), storedColor(0x0080FFFF));
    }

    void coverIsPlainUnderTheButtonRow()
    {
        TestRun run;
        QWidget *start = run.host().touch("Form1");
        const QImage image = start->grab().toImage();
        // Inside the frame round the buttons, beside the enter button.
        const QRect row = TwipsRect{1320, 5880, 4920, 720}.pixels();
        QCOMPARE(QColor(image.pixel(row.left() + 6, row.center().y())), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(row.right() - 6, row.center().y())), QColor(Qt::white));
    }
};

TRAINER_TEST_MAIN(ShellLookTest)
#include "tst_shelllook.moc"
