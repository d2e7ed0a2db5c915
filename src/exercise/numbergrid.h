#pragma once

#include <QGroupBox>
#include <QLabel>

namespace Trainer {

// One numbered label of a number panel; its back colour is the question's status.
class NumberLabel : public QLabel
{
    Q_OBJECT

public:
    NumberLabel(int number, QWidget *parent);
    int number() const { return m_number; }

signals:
    void clicked(int number);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_number;
    bool m_pressed = false;
};

// The light-yellow frame "Frame3" with the numbers 1 to count in rows of ten, all grey.
class NumberGrid : public QGroupBox
{
    Q_OBJECT

public:
    NumberGrid(int count, QWidget *parent);

signals:
    void numberClicked(int number);
};

} // namespace Trainer
