#include "numbergrid.h"

#include "common/colors.h"
#include "common/numberlabels.h"
#include "common/questionstatus.h"
#include "common/twips.h"

#include <QMouseEvent>

namespace Trainer {

NumberLabel::NumberLabel(int number, QWidget *parent)
    : QLabel(QString::number(number), parent), m_number(number)
{
    setObjectName(numberLabelName(number));
    setAlignment(Qt::AlignCenter);
    const int column = (number - 1) % 10;
    const int row = (number - 1) / 10;
    setGeometry(twipsRect(240 + 480 * column, 240 + 360 * row, 375, 255));
    setStatus(this, QuestionStatus::NotViewed);
}

void NumberLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void NumberLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release over the same label, as on a button.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(m_number);
}

NumberGrid::NumberGrid(int count, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame3"));
    setBackColor(this, vbColor(0x00C0FFFF));
    for (int number = 1; number <= count; ++number) {
        auto *label = new NumberLabel(number, this);
        connect(label, &NumberLabel::clicked, this, &NumberGrid::numberClicked);
    }
}

} // namespace Trainer
