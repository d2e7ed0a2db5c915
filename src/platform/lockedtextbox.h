#pragma once

#include <QTextEdit>

namespace Trainer {

// A multi-line text box the user can read, scroll and select in, but not edit. It keeps the
// exact text it was given (CR LF and all) as its value and shows it as lines, in the line
// height of the faces the windows were laid out for (see lineHeight()).
class LockedTextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBar
    {
        None,
        Vertical
    };

    explicit LockedTextBox(ScrollBar scrollBar, QWidget *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void keepOriginalLines();

    QString m_value;
};

} // namespace Trainer
