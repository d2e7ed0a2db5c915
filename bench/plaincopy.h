#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QTextFormat>
#include <QTextOption>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

class QWidget;

// How a text box of the trainer lays out its text, read off the box itself: its document's
// formats and the box's settings. Whatever the trainer's box does to get its looks, the copy
// ends with the same document.
struct TextLook
{
    QTextFrameFormat frame; // the margins around the text
    QTextBlockFormat block; // the line pitch, alignment and indents of every line
    QTextOption option;
    Qt::ScrollBarPolicy vertical;
    Qt::ScrollBarPolicy horizontal;
    QTextEdit::LineWrapMode wrap;
    Qt::TextInteractionFlags interaction;
    bool richText;
    bool undo;

    static TextLook of(const QTextEdit *box);
};

// The same icon as Qt's plain icon of images, each drawn once, at the sizes the window system is
// offered.
QIcon iconMadeOnce(const QIcon &icon);

// A plain Qt text box that shows its texts in a trainer box's looks. A new text is laid out
// once: the old one taken out and the new one put in, in its formats, in one edit, as Qt alone
// would do it.
class CopiedTextBox : public QTextEdit
{
    Q_OBJECT

public:
    CopiedTextBox(const TextLook &look, QWidget *parent);

    void showText(const QString &text);

private:
    TextLook m_look;
};

// What a trainer window is made of, taken down once, from which the same window is built again
// with Qt alone: the classes Qt offers for its controls, with their names, places, texts, fonts,
// colours, frames, text looks, the properties the style reads, which of them are hidden and which
// has the focus, and none of the trainer's code. Its pictures and its own icon become images,
// drawn once as it is taken down; a picture is a label that shows its image. The benchmarks time
// that building, and the same widget work done on such copies, beside the trainer's own paths.
class PlainCopy
{
public:
    explicit PlainCopy(const QWidget *window);

    // A new top-level copy, hidden.
    std::unique_ptr<QWidget> build() const;

private:
    enum class Kind
    {
        Plain,
        Frame,
        Button,
        Option,
        Label,
        Picture,
        TextBox,
        LineEdit,
        ComboBox,
        Line,
    };
    struct Part
    {
        int parent; // index of the part that holds it; -1 for the window
        Kind kind;
        QString name;
        QString text;
        QRect geometry;
        std::optional<QFont> font;       // where the control has one of its own
        std::optional<QPalette> palette; // likewise
        bool hidden;                     // hidden by itself: stays hidden with its window
        std::optional<int> frameStyle;   // a frame's, and its line width
        int lineWidth;
        QList<std::pair<QByteArray, QVariant>> properties; // what the style reads off it
        QPalette::ColorRole background;
        bool autoFill;
        bool wordWrap;
        Qt::Alignment alignment;
        QStringList items;            // a combo box's entries, or a text box's menu item
        std::optional<TextLook> look; // a text box's
        QPixmap picture;              // a picture's, drawn once
    };

    static Part takeLook(const QWidget *widget, int parent);
    void takeDown(const QWidget *widget, int parent);

    Qt::WindowFlags m_flags;
    QString m_title;
    std::optional<QIcon> m_icon; // where the window has one of its own
    QRect m_geometry;
    bool m_fixedSize = false;
    QString m_focus; // the part that has the keyboard focus when the window comes up
    QList<Part> m_parts;
};
