#pragma once

#include <QTextEdit>

namespace Trainer {

// A multi-line text box the user can read, scroll and select in, but not edit. It keeps the
// exact text it was given (CR LF and all) as its value and shows it as lines, by default with
// a free row of pixels between any two.
class LockedTextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBar
    {
        None,
        Vertical
    };

    enum class LineSpacing
    {
        FreeRow, // one row of pixels more than the face's own line
        Solid    // the face's own line
    };

    explicit LockedTextBox(ScrollBar scrollBar, QWidget *parent = nullptr);

    // Takes effect with the next value.
    void setLineSpacing(LineSpacing spacing) { m_spacing = spacing; }

    QString value() const { return m_value; }
    void setValue(const QString &value);

private:
    QString m_value;
    LineSpacing m_spacing = LineSpacing::FreeRow;
};

} // namespace Trainer
