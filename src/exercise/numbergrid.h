#pragma once

#include "platform/clickablelabel.h"

#include <QGroupBox>

namespace Trainer {

// One numbered label of a number panel; its back colour is the question's status.
class NumberLabel : public ClickableLabel
{
    Q_OBJECT

public:
    NumberLabel(int number, QWidget *parent);
    int number() const { return m_number; }

signals:
    // The label's click, telling its number.
    void clicked(int number);

private:
    int m_number;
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
