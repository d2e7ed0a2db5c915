/*
 * Checks the platform layer: which installed faces stand in for the program's Windows face names,
 * and when text is drawn crisp or smooth. It also checks the Chinese standard texts, how stored
 * colour numbers become QColors, and the names of the number labels. The rest covers how QtDesktop
 * lays out its OK-only message box and how loadBank reports broken content through a
 * RecordingDesktop. Each slot with a `_data` twin is data-driven: the twin declares columns and
 * rows, and the slot reads them back with QFETCH, so column names and types must match on both
 * sides.
 */
#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "common/numberlabels.h"
#include "platform/fonts.h"
#include "platform/mainlandmarks.h"
#include "platform/qtdesktop.h"
#include "shell/programtitle.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>

using namespace Trainer;

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsFacesMapToInstalledFaces_data()
    {
        // These column names are read back by QFETCH in windowsFacesMapToInstalledFaces, so a
        // rename here must be made there as well.
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("installed");
        // The Song stand-in draws every character but the marks that mainland text places
        // differently; those come from a face made of its own marks.
        QTest::newRow("宋体") << "宋体"
                              << "考试“选题” Word 2003"
                              << "AR PL UMing CN";
        QTest::newRow("宋体, marks") << "宋体"
                                     << "，。、．；：！？" << mainlandMarksFamily();
        QTest::newRow("黑体") << "黑体"
                              << "考点，Word"
                              << "Noto Sans CJK SC";
        QTest::newRow("楷体_GB2312") << "楷体_GB2312"
                                     << "考试模式，。"
                                     << "AR PL KaitiM GB";
        QTest::newRow("华文新魏") << "华文新魏"
                                  << "学习累了，上沐禾网逛逛吧！"
                                  << "AR PL KaitiM GB";
    }
    void windowsFacesMapToInstalledFaces()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        QFETCH(QString, installed);
        // The expected list holds a single lower-cased family, so the whole text must be drawn by
        // one face, and facesDrawing is expected to report face names in lower case.
        QCOMPARE(facesDrawing(Trainer::face(face, 12), text), QStringList{installed.toLower()});
    }

    void defaultFaceIsSetExplicitly()
    {
        // The application's default font carries the Windows face name, yet it is drawn by the
        // installed substitute, at 9 points.
        QCOMPARE(QApplication::font().family(), QStringLiteral("宋体"));
        QCOMPARE(facesDrawing(QApplication::font(), QStringLiteral("考试 Word")),
                 QStringList{QStringLiteral("ar pl uming cn")});
        QCOMPARE(QApplication::font().pointSize(), 9);
    }

    void songFaceIsCrispWhereItHasBitmaps_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("crisp");
        // At 96 dpi: 12, 14 and 16 pixels have bitmaps of their own, 19 none.
        QTest::newRow("宋体 9") << "宋体" << 9.0 << true;
        QTest::newRow("宋体 10.5") << "宋体" << 10.5 << true;
        QTest::newRow("宋体 12") << "宋体" << 12.0 << true;
        QTest::newRow("宋体 14.25") << "宋体" << 14.25 << false;
        // These sizes come to 16 px and 14 px, both sizes that have Song bitmaps, so the other
        // faces must stay smooth even where Song would be crisp.
        QTest::newRow("楷体_GB2312 12") << "楷体_GB2312" << 12.0 << false;
        QTest::newRow("黑体 10.5") << "黑体" << 10.5 << false;
    }
    // Crisp: black and white only; smooth: shades of grey at the edges of the strokes.
    void songFaceIsCrispWhereItHasBitmaps()
    {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, crisp);
        // RGB32 has no alpha channel, so each pixel read back is opaque and can be compared
        // directly with pure white and pure black.
        QImage picture(200, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(Trainer::face(face, points));
        painter.setPen(Qt::black);
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("考试“选题”"));
        // Painting is ended before the pixels are read, so the scan sees the finished picture.
        painter.end();
        bool grey = false;
        // Both loop conditions test `!grey`, so the scan leaves both loops at the first pixel that
        // is neither white nor black.
        for (int y = 0; y < picture.height() && !grey; ++y)
            for (int x = 0; x < picture.width() && !grey; ++x)
                grey = QColor(picture.pixel(x, y)) != Qt::white &&
                       QColor(picture.pixel(x, y)) != Qt::black;
        // A crisp face must leave no grey pixel at all, and a smooth face at least one.
        QCOMPARE(grey, !crisp);
    }

    void standardTextsAreChinese()
    {
        // QCoreApplication::translate returns the source text when no installed translator knows
        // it, so these pass only if Qt's own Chinese texts are installed in the application.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                 QStringLiteral("复制(&C)"));
    }

    void storedColoursBecomeQColors_data()
    {
        // The stored value is a 32-bit number, read as a colour or, with the high bit set, as a
        // system colour.
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QColor>("color");
        // Plain colours keep red in the lowest byte and blue in the third. So 0x000000FF gives red
        // 255, 0x00FF0000 gives blue 255, and 0x00C0FFFF gives red and green 255 with blue 0xC0,
        // that is 192.
        QTest::newRow("viewed green") << 0x00008000u << QColor(0, 128, 0);
        QTest::newRow("marked red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("light yellow") << 0x00C0FFFFu << QColor(255, 255, 192);
        // System colours: those of the classic scheme, whatever the desktop's scheme is.
        QTest::newRow("desktop") << 0x80000001u << QColor(0x3A, 0x6E, 0xA5);
        QTest::newRow("window") << 0x80000005u << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("window text") << 0x80000008u << QColor(0, 0, 0);
        QTest::newRow("highlight") << 0x8000000Du << QColor(0x0A, 0x24, 0x6A);
        QTest::newRow("button face") << 0x8000000Fu << QColor(0xD4, 0xD0, 0xC8);
        QTest::newRow("grey text") << 0x80000011u << QColor(0x80, 0x80, 0x80);
        QTest::newRow("inactive caption text") << 0x80000013u << QColor(0xD4, 0xD0, 0xC8);
        QTest::newRow("dark shadow") << 0x80000015u << QColor(0x40, 0x40, 0x40);
        QTest::newRow("info back") << 0x80000018u << QColor(0xFF, 0xFF, 0xE1);
        QTest::newRow("menu bar") << 0x8000001Eu << QColor(0xD4, 0xD0, 0xC8);
    }
    void storedColoursBecomeQColors()
    {
        QFETCH(quint32, stored);
        QFETCH(QColor, color);
        // QColor equality also compares the colour spec, so storedColor must return colours in the
        // same RGB spec as the expected values.
        QCOMPARE(storedColor(stored), color);
    }

    void numberLabelNames_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // The mapping from number to label name follows no rule the code could compute, so each
        // pair is listed; the rows sample numbers from 1 to 50.
        const QList<QPair<int, QString>> names = {
            {1, "Label3"},   {2, "Label5"},    {3, "Label7"},    {4, "Label11"},   {17, "Label37"},
            {33, "Label69"}, {34, "Label143"}, {35, "Label147"}, {36, "Label162"}, {40, "Label178"},
            {41, "Label4"},  {42, "Label2"},   {43, "Label1"},   {46, "Label9"},   {50, "Label16"}};
        for (const auto &[number, name] : names)
            QTest::addRow("%d", number) << number << name;
    }
    void numberLabelNames()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(numberLabelName(number), name);
    }

    void messageBoxShowsOkAloneCentredUnderItsWholeTitle_data()
    {
        QTest::addColumn<QString>("title");
        // An empty title must make the box fall back to the program's title.
        QTest::newRow("demo time-out: the program's title") << QString();
        QTest::newRow("mock exam time-out") << QStringLiteral("提示");
    }
    // The box the desktop shows for the time-out, as that desktop draws a box with an OK button
    // only: no icon in the box or on the button, the button in the middle, the title whole.
    void messageBoxShowsOkAloneCentredUnderItsWholeTitle()
    {
        QFETCH(QString, title);
        // The desktop is built with ProgramTitle, which the empty-title row expects as the window
        // title.
        QtDesktop desktop(ProgramTitle);
        const std::unique_ptr<QMessageBox> box =
            desktop.messageBox(nullptr, title, QStringLiteral("时间已到，考试结束！"));
        // Showing the box lays it out, so the sizes and positions read below are the real ones.
        box->show();
        QCOMPARE(box->windowTitle(), title.isEmpty() ? ProgramTitle : title);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        const QAbstractButton *ok = box->buttons().first();
        QCOMPARE(ok->text(), QStringLiteral("确定"));
        QVERIFY(ok->icon().isNull());

        // The button's rectangle is mapped into box coordinates so that its gaps can be measured
        // against the box's own width.
        const QRect button(ok->mapTo(box.get(), QPoint(0, 0)), ok->size());
        const int left = button.left();
        // QRect::right() is inclusive, so the gap on the right is width - 1 - right.
        const int right = box->width() - 1 - button.right();
        // One pixel of difference is allowed, since an odd leftover width cannot be split evenly.
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 px left of the button, "
                                                                    "%2 px right of it")
                                                         .arg(left)
                                                         .arg(right)));

        // The title in the desktop's title face, bold, centred across the bar: on either side of
        // it room for three buttons and their gaps, each button about as wide as the bar is high.
        QFont caption = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        caption.setBold(true);
        const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
        // Six button widths plus their gaps come to about seven bar heights. For example, a 60 px
        // title with an 18 px bar needs 60 + 126 = 186 px.
        const int titleBar = QFontMetrics(caption).horizontalAdvance(box->windowTitle()) + 7 * bar;
        const int screen = box->screen()->availableGeometry().width();
        // The need is capped at the available screen width, so a very long title cannot ask for a
        // box wider than the screen.
        QVERIFY2(box->width() >= qMin(titleBar, screen),
                 qPrintable(QStringLiteral("%1 px wide, the title needs %2 px")
                                .arg(box->width())
                                .arg(titleBar)));
    }

    void messageBoxTextStandsAtTheBoxMargin_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asWideAsItsText");
        const QString timeOut = QStringLiteral("时间已到，考试结束！");
        // The short time-out text is narrower than its title bar, so this row expects spare room
        // after the text.
        QTest::newRow("demo time-out") << QString() << timeOut << false;
        QTest::newRow("mock exam time-out") << QStringLiteral("提示") << timeOut << false;
        // Repeated three times, the text is wider than the title's need, so the box is sized by
        // its text and the margin after it must equal the one before.
        QTest::newRow("a text wider than its title")
            << QStringLiteral("提示") << timeOut.repeated(3) << true;
    }
    // As the desktop lays out a box without an icon: the text starts at the box's margin, and a
    // box as wide as its text leaves the same margin after it. A box that its title widens has
    // the room to spare after the text.
    void messageBoxTextStandsAtTheBoxMargin()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, asWideAsItsText);
        QtDesktop desktop(ProgramTitle);
        const std::unique_ptr<QMessageBox> box = desktop.messageBox(nullptr, title, text);
        box->show();
        // qt_msgbox_label is the object name QMessageBox gives its text label.
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // The label can be wider than its text. alignedRect places a rectangle of the text's width
        // and height inside the label's contents by the label's own alignment, which gives where
        // the text is actually drawn.
        const QRect shown = QStyle::alignedRect(
            label->layoutDirection(), label->alignment(),
            QSize(label->fontMetrics().horizontalAdvance(text), label->fontMetrics().height()),
            label->contentsRect());
        // The layout's left margin is the reference for the space both before and after the text.
        const int margin = box->layout()->contentsMargins().left();
        const int before = label->mapTo(box.get(), shown.topLeft()).x();
        // topRight() is inclusive, hence the -1, as for the button above.
        const int after = box->width() - 1 - label->mapTo(box.get(), shown.topRight()).x();
        const QString where =
            QStringLiteral("%1 px before the text, %2 px after it, a margin of %3")
                .arg(before)
                .arg(after)
                .arg(margin);
        QVERIFY2(before == margin, qPrintable(where));
        QVERIFY2(asWideAsItsText ? after == margin : after > margin, qPrintable(where));
    }

    void brokenContentStopsTheStartWithAPlainMessage()
    {
        // The bank is copied into a temporary folder so that it can be broken without touching the
        // resource copy.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir content(QStringLiteral(":/bank"));
        for (const QString &file : content.entryList(QDir::Files))
            QVERIFY(QFile::copy(content.filePath(file), folder.filePath(file)));
        QFile set3(folder.filePath("set3.txt"));
        // Files copied from resources keep their read-only permission, so owner write access is
        // added before appending.
        QVERIFY(set3.setPermissions(set3.permissions() | QFileDevice::WriteOwner));
        QVERIFY(set3.open(QIODevice::Append));
        // Appending an extra numbered question to set3.txt makes the bank's content invalid.
        set3.write("\n41、多出的一题。\n");
        set3.close();

        RecordingDesktop desktop;
        // The load must fail and report through the desktop's message call exactly once.
        QVERIFY(!loadBank(desktop, folder.path()));
        const auto messages = desktop.callsOf("message");
        QCOMPARE(messages.size(), 1);
        // The single message must name the faulty file and begin with the content-error text.
        QVERIFY2(messages.first().target.contains("set3.txt"), qPrintable(messages.first().target));
        QVERIFY(messages.first().target.startsWith(QStringLiteral("题库内容有误")));

        // With a whole file removed as well, the load still fails. The same desktop keeps its
        // earlier record, so the message count is not checked again here.
        QVERIFY(QFile::remove(folder.filePath("chapter4.txt")));
        QVERIFY(!loadBank(desktop, folder.path()));
        // The untouched resource bank still loads, so earlier failures do not stop a later good
        // load.
        QVERIFY(loadBank(desktop, ":/bank"));
    }
};

TRAINER_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
