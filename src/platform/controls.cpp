/*
 * Builds the windows' controls from twips places. Each builder creates the widget under its
 * parent, names and places it through place(), then applies only the optional colours and fonts it
 * was given. A button with a back colour is marked with a dynamic property that isGraphical reads
 * back. addRectangleLines draws a rectangle as four thin black frames, and setupWindow turns a
 * border kind into window flags and a fixed or free size.
 */
#include "controls.h"

#include "common/colors.h"
#include "common/twips.h"
#include "lockedtextbox.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Trainer {

QRect TwipsRect::pixels() const
{
    return twipsRect(x, y, width, height);
}

namespace {

// Dynamic property name shared by addButton, which sets it, and isGraphical, which reads it; a
// widget never given it reads as false.
const char *const GraphicalProperty = "graphical";

// Returns the control it was given, so builders can create, name and place it in one expression.
template <class Control> Control *place(Control *control, const QString &name, const TwipsRect &at)
{
    control->setObjectName(name);
    control->setGeometry(at.pixels());
    return control;
}

} // namespace

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const TwipsRect &at, std::optional<quint32> backColor,
                       std::optional<QFont> font)
{
    auto *button = place(new QPushButton(caption, parent), name, at);
    // Keeps a focused button from becoming the default button; Enter on a focused button is
    // handled by its window instead.
    button->setAutoDefault(false);
    if (backColor) {
        setBackColor(button, storedColor(*backColor));
        button->setProperty(GraphicalProperty, true);
    }
    if (font)
        button->setFont(*font);
    return button;
}

bool isGraphical(const QWidget *widget)
{
    return widget && widget->property(GraphicalProperty).toBool();
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, const TwipsRect &at,
                 const LabelLook &look)
{
    auto *label = new QLabel(caption, parent);
    setUpLabel(label, name, at, look);
    return label;
}

void setUpLabel(QLabel *label, const QString &name, const TwipsRect &at, const LabelLook &look)
{
    place(label, name, at);
    label->setAlignment(look.centred ? Qt::AlignHCenter | Qt::AlignTop
                                     : Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (look.backColor)
        setBackColor(label, storedColor(*look.backColor));
    if (look.foreColor)
        setForeColor(label, storedColor(*look.foreColor));
    if (look.font)
        label->setFont(*look.font);
    if (look.border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &at, std::optional<quint32> backColor,
                    std::optional<QFont> font)
{
    auto *frame = place(new QGroupBox(caption, parent), name, at);
    if (backColor)
        setBackColor(frame, storedColor(*backColor));
    if (font)
        frame->setFont(*font);
    return frame;
}

QLineEdit *addTextBox(QWidget *parent, const QString &name, const TwipsRect &at)
{
    return place(new QLineEdit(parent), name, at);
}

LockedTextBox *addLockedTextBox(QWidget *parent, const QString &name, const TwipsRect &at,
                                bool verticalScrollBar, std::optional<QFont> font)
{
    auto *box = place(new LockedTextBox(verticalScrollBar ? LockedTextBox::ScrollBar::Vertical
                                                          : LockedTextBox::ScrollBar::None,
                                        parent),
                      name, at);
    if (font)
        box->setFont(*font);
    return box;
}

void addRectangleLines(QWidget *parent, int firstNumber, const TwipsEdges &edges)
{
    const auto [left, top, right, bottom] = edges;
    const TwipsRect sides[] = {
        {left, top, right - left, 15},
        {right, top, 15, bottom - top},
        {left, bottom, right - left, 15},
        {left, top, 15, bottom - top},
    };
    // Names run Line<first> to Line<first+3> in the order top, right, bottom, left.
    int number = firstNumber;
    for (const TwipsRect &side : sides) {
        auto *line = new QFrame(parent);
        line->setObjectName(QStringLiteral("Line%1").arg(number++));
        QRect pixels = side.pixels();
        // A thin side may convert to zero pixels; growing it to at least 1 by 1 keeps every line
        // visible.
        pixels.setSize(pixels.size().expandedTo(QSize(1, 1)));
        line->setGeometry(pixels);
        line->setFrameStyle(QFrame::NoFrame);
        setBackColor(line, Qt::black);
    }
}

void setupWindow(QWidget *window, const QString &caption, const TwipsRect &clientArea,
                 Border border, bool taskbarEntry)
{
    Qt::WindowFlags flags = taskbarEntry ? Qt::Window : Qt::Tool;
    switch (border) {
    case Border::FixedSingle:
    case Border::FixedDialog:
        // CustomizeWindowHint drops Qt's default decorations, so only the title and the close
        // button listed here remain.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case Border::Sizable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    case Border::None:
        // Replaces the flags rather than adding to them, so no title-bar hint survives; Tool is
        // put back for a window without a taskbar entry.
        flags = Qt::Window | Qt::FramelessWindowHint;
        if (!taskbarEntry)
            flags |= Qt::Tool;
        break;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    const QRect client = clientArea.pixels();
    // A widget's geometry is its client area, without the window frame, so the given place is
    // where the client area lands.
    window->setGeometry(client);
    // Only a sizable window can be resized by the user; every other kind is pinned to its client
    // size.
    if (border != Border::Sizable)
        window->setFixedSize(client.size());
}

} // namespace Trainer
