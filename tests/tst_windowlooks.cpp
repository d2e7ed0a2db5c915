#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/hostedwindow.h"
#include "platform/windowhost.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QWindow>
#include <qpa/qplatformwindow.h>

using namespace Trainer;

// What every window the program registers looks like, including windows added later: checked
// over the host's list of windows, not over a list kept here.

namespace {

// Qt's platform plugins hand the window system a window's title through this formatting (the
// X11 plugin with " — " before any application display name).
struct PlatformWindow : QPlatformWindow
{
    using QPlatformWindow::formatWindowTitle;
};

QString titleGivenFor(const QString &caption)
{
    return PlatformWindow::formatWindowTitle(caption, QStringLiteral(" \u2014 "));
}

void addEveryWindow()
{
    QTest::addColumn<QString>("window");
    TestRun run;
    for (const QString &window : run.host().registeredWindows())
        QTest::newRow(qPrintable(window)) << window;
}

// How many pixels of the text, drawn by the control's style as the control draws it in the
// rectangle (but not cut at its edges), fall outside the control: those are clipped away. A
// pixel counts when more than half of it is covered.
int clippedPixels(const QWidget *control, const QRect &rect, int flags, const QString &text)
{
    const int pad = 2 * control->fontMetrics().height();
    QImage canvas(control->size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    control->style()->drawItemText(&painter, rect.translated(pad, pad), flags | Qt::TextDontClip,
                                   control->palette(), true, text);
    painter.end();
    const QRect shown = control->rect().translated(pad, pad);
    int clipped = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            clipped += !shown.contains(x, y) && qAlpha(canvas.pixel(x, y)) > 127;
    return clipped;
}

// The rectangle a label lays its text out in (QLabel's own rule).
QRect textRectOf(const QLabel *label)
{
    QRect rect = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

QString where(const QString &window, const QWidget *control, const QString &text = {})
{
    return window + QLatin1Char('.') + control->objectName() + QStringLiteral(" \"") + text +
           QLatin1Char('"');
}

template <class Control> QList<Control *> shownControls(QWidget *window)
{
    QList<Control *> shown;
    for (Control *control : window->findChildren<Control *>())
        if (control->isVisibleTo(window))
            shown << control;
    return shown;
}

// A window without a caption, as the login screens and candidate cards are.
class UntitledWindow : public HostedWindow
{
public:
    explicit UntitledWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("FormUntitled"))
    {
        setupWindow(this, {}, {1245, 1530, 4410, 2055}, Border::FixedSingle);
    }
};

} // namespace

class WindowLooksTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void captionsAndFixedTextsFitTheirControls_data() { addEveryWindow(); }
    // Every caption and every text a window holds after its load shows whole: nothing is
    // clipped in width or height, and a text box without a scroll bar needs none.
    void captionsAndFixedTextsFitTheirControls()
    {
        QFETCH(QString, window);
        TestRun run;
        run.host().show(window);
        QWidget *shown = run.host().touch(window);
        QVERIFY(shown);

        for (const QLabel *label : shownControls<QLabel>(shown)) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(label->textFormat() != Qt::RichText, qPrintable(where(window, label)));
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            QVERIFY2(clippedPixels(label, textRectOf(label), flags, label->text()) == 0,
                     qPrintable(where(window, label, label->text())));
        }
        for (const QAbstractButton *button : shownControls<QAbstractButton>(shown)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<const QRadioButton *>(button);
            const auto *push = qobject_cast<const QPushButton *>(button);
            if (push && push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect rect = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
                button);
            const int flags = Qt::TextShowMnemonic |
                              (radio ? Qt::AlignLeft | Qt::AlignVCenter : int(Qt::AlignCenter));
            QVERIFY2(clippedPixels(button, rect, flags, button->text()) == 0,
                     qPrintable(where(window, button, button->text())));
        }
        for (const QGroupBox *frame : shownControls<QGroupBox>(shown)) {
            if (frame->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, frame);
            QVERIFY2(frame->rect().contains(caption), qPrintable(where(window, frame)));
            QVERIFY2(clippedPixels(frame, caption, Qt::AlignLeft | Qt::TextShowMnemonic,
                                   frame->title()) == 0,
                     qPrintable(where(window, frame, frame->title())));
        }
        for (const LockedTextBox *box : shownControls<LockedTextBox>(shown)) {
            if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                continue;
            QVERIFY2(box->verticalScrollBar()->maximum() == 0,
                     qPrintable(where(window, box, box->value())));
        }
        for (const QComboBox *combo : shownControls<QComboBox>(shown)) {
            const QWidget *field = combo->lineEdit();
            QVERIFY2(field, qPrintable(where(window, combo)));
            for (int i = 0; i < combo->count(); ++i) {
                const QString item = combo->itemText(i);
                QVERIFY2(field->fontMetrics().horizontalAdvance(item) <= field->width() - 4,
                         qPrintable(where(window, combo, item)));
            }
            QVERIFY2(field->fontMetrics().height() <= field->height(),
                     qPrintable(where(window, combo)));
        }
    }

    void fixedWindowsOfferOnlyTheCloseButton_data() { addEveryWindow(); }
    void fixedWindowsOfferOnlyTheCloseButton()
    {
        QFETCH(QString, window);
        TestRun run;
        const QWidget *widget = run.host().touch(window);
        const Qt::WindowFlags flags = widget->windowFlags();
        // Borderless windows have no title bar; a sizable one keeps the toolkit's buttons.
        if (flags & Qt::FramelessWindowHint || widget->minimumSize() != widget->maximumSize())
            return;
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    }

    void windowSystemGetsExactlyTheCaption_data() { addEveryWindow(); }
    void windowSystemGetsExactlyTheCaption()
    {
        QFETCH(QString, window);
        TestRun run;
        run.host().show(window);
        const QWidget *widget = run.host().touch(window);
        if (widget->windowTitle().isEmpty())
            QVERIFY(run.desktop().callsOf("emptytitle").contains({"emptytitle", window, {}}));
        else
            QCOMPARE(titleGivenFor(widget->windowHandle()->title()), widget->windowTitle());
    }

    void windowWithoutCaptionKeepsAnEmptyTitleBar()
    {
        // Left to Qt, the title bar would show the program's name.
        QVERIFY(!titleGivenFor({}).isEmpty());

        TestRun run;
        run.host().registerWindow(QStringLiteral("FormUntitled"), [](WindowHost &windows) {
            return std::make_unique<UntitledWindow>(windows);
        });
        const RecordingDesktop::Call emptyTitle{
            QStringLiteral("emptytitle"), QStringLiteral("FormUntitled"), {}};
        run.host().show(QStringLiteral("FormUntitled"));
        QCOMPARE(run.desktop().callsOf("emptytitle"), QList{emptyTitle});

        // A new flag makes a new native window, which is told again.
        QWidget *window = run.host().touch(QStringLiteral("FormUntitled"));
        run.desktop().makeTopMost(window);
        QCOMPARE(run.desktop().callsOf("emptytitle"), (QList{emptyTitle, emptyTitle}));
    }

    void graphicalButtonsShowTheirColourFlat_data() { addEveryWindow(); }
    void graphicalButtonsShowTheirColourFlat()
    {
        QFETCH(QString, window);
        TestRun run;
        run.host().show(window);
        for (QPushButton *button : shownControls<QPushButton>(run.host().touch(window))) {
            if (!isGraphical(button))
                continue;
            const QImage face = button->grab().toImage();
            const QColor color = backColor(button);
            // Inside the raised border, clear of the centred caption, at the top and the bottom.
            const QPoint top(3, 3);
            const QPoint bottom(face.width() - 4, face.height() - 4);
            QVERIFY2(face.pixel(top) == color.rgb() && face.pixel(bottom) == color.rgb(),
                     qPrintable(where(window, button, button->text()) +
                                QStringLiteral(" shows %1 and %2, not %3")
                                    .arg(QColor(face.pixel(top)).name(),
                                         QColor(face.pixel(bottom)).name(), color.name())));
        }
    }

    void focusedButtonsShowADottedRectangle_data() { addEveryWindow(); }
    // The classic focus mark: a dotted rectangle inside the button's bevel, one pixel in two
    // drawn, and no such mark on a button without the focus.
    void focusedButtonsShowADottedRectangle()
    {
        QFETCH(QString, window);
        TestRun run;
        run.host().show(window);
        QWidget *shown = run.host().touch(window);
        QApplication::setActiveWindow(shown);
        for (QPushButton *button : shownControls<QPushButton>(shown)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect mark =
                button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
            const QRgb face = backColor(button).rgb();
            const auto dotsOnTopEdge = [&] {
                const QImage picture = button->grab().toImage();
                int dots = 0;
                for (int x = mark.left(); x <= mark.right(); ++x)
                    dots += picture.pixel(x, mark.top()) != face;
                return dots;
            };
            button->clearFocus();
            QVERIFY2(dotsOnTopEdge() == 0, qPrintable(where(window, button, button->text())));
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            const int dots = dotsOnTopEdge();
            QVERIFY2(
                qAbs(2 * dots - mark.width()) <= 1,
                qPrintable(where(window, button, button->text()) +
                           QStringLiteral(": %1 dots on %2 pixels").arg(dots).arg(mark.width())));
        }
    }

    void framesCarryTheirCaptionOnTheTopLine_data() { addEveryWindow(); }
    // A frame's top line runs through the middle of its caption, or along its top edge when it
    // has none: no band of the frame's colour above it.
    void framesCarryTheirCaptionOnTheTopLine()
    {
        QFETCH(QString, window);
        TestRun run;
        run.host().show(window);
        for (QGroupBox *frame : shownControls<QGroupBox>(run.host().touch(window))) {
            const QImage image = frame->grab().toImage();
            const QColor line = frame->palette().color(QPalette::Dark);
            const int x = image.width() - 4;
            const int y = frame->title().isEmpty() ? 0 : lineHeight(frame->font()) / 2;
            QVERIFY2(image.pixel(x, y) == line.rgb(),
                     qPrintable(where(window, frame, frame->title())));
            if (y > 0)
                QVERIFY2(image.pixel(x, 0) != line.rgb(),
                         qPrintable(where(window, frame, frame->title())));
        }
    }
};

TRAINER_TEST_MAIN(WindowLooksTest)
#include "tst_windowlooks.moc"
