#pragma once

#include <QTextEdit>

namespace Trainer {

// A multi-line text box the user can read, scroll and select in, but not edit. It keeps the
// exact text it was given (CR LF and all) as its value and shows it as lines, with a free row of
// pixels between any two.
class LockedTextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBar
    {
        None,
        Vertical
    };

    // Every line is one row of pixels higher than the face's own line, so that no two touch.
    enum class Gaps
    {
        FullLines, // a line of nothing but blanks is as high as any other
        HalfLines  // it is half as high: the gap between two paragraphs
    };

    explicit LockedTextBox(ScrollBar scrollBar, QWidget *parent = nullptr);

    // Takes effect with the next value.
    void setGaps(Gaps gaps) { m_gaps = gaps; }

    QString value() const { return m_value; }
    void setValue(const QString &value);

private:
    QString m_value;
    Gaps m_gaps = Gaps::FullLines;
};

} // namespace Trainer
