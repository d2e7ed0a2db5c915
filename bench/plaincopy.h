#pragma once

#include <QFont>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// What a trainer window is made of, taken down once, from which the same window is built again
// with Qt alone: the classes Qt offers for its controls, with their names, places, texts, fonts
// and colours, and none of the trainer's code. The benchmarks time that building, and the same
// widget work done on such copies, beside the trainer's own paths.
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
        QPalette::ColorRole background;
        bool autoFill;
        bool wordWrap;
        Qt::Alignment alignment;
        QStringList items; // a combo box's entries, or a text box's menu item
    };

    static Part takeLook(const QWidget *widget, int parent);
    void takeDown(const QWidget *widget, int parent);

    Qt::WindowFlags m_flags;
    QString m_title;
    QRect m_geometry;
    bool m_fixedSize = false;
    QList<Part> m_parts;
};
