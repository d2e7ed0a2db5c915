#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Trainer {

class LockedTextBox;

// Builders for the controls of the windows. Places and sizes are given in twips relative to
// the parent, colours as &H00BBGGRR& values; every control gets its name as objectName.

struct TwipsRect
{
    int x, y, width, height;
    QRect pixels() const;
};

// A button; with a back colour it is drawn in that colour (the "graphical" style).
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const TwipsRect &place, std::optional<quint32> backColor = std::nullopt,
                       std::optional<QFont> font = std::nullopt);

// Whether a button was given a back colour of its own, as a graphical button is.
bool isGraphical(const QWidget *widget);

struct LabelLook
{
    std::optional<quint32> backColor;
    std::optional<quint32> foreColor;
    std::optional<QFont> font;
    bool centred = false;
    bool border = false;
};
QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption,
                 const TwipsRect &place, const LabelLook &look = {});
// Names, places and dresses a label of any kind as addLabel does.
void setUpLabel(QLabel *label, const QString &name, const TwipsRect &place, const LabelLook &look);

// A frame; with an empty caption only its border shows.
QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &place, std::optional<quint32> backColor = std::nullopt,
                    std::optional<QFont> font = std::nullopt);

// A one-line text box the user may type into.
QLineEdit *addTextBox(QWidget *parent, const QString &name, const TwipsRect &place);

LockedTextBox *addLockedTextBox(QWidget *parent, const QString &name, const TwipsRect &place,
                                bool verticalScrollBar, std::optional<QFont> font = std::nullopt);

// A rectangle by its edges in twips, as drawn lines are given.
struct TwipsEdges
{
    int left, top, right, bottom;
};

// Four drawn lines named first to first + 3 forming a rectangle.
void addRectangleLines(QWidget *parent, int firstNumber, const TwipsEdges &edges);

enum class Border
{
    FixedSingle,
    FixedDialog,
    Sizable,
    None
};

// Window kind and place: the client area at a screen place in twips, a title bar with only a
// close button for the fixed kinds, and whether the window has a taskbar entry.
void setupWindow(QWidget *window, const QString &caption, const TwipsRect &clientArea,
                 Border border, bool taskbarEntry = true);

} // namespace Trainer
