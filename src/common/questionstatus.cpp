#include "questionstatus.h"

#include "colors.h"

#include <QWidget>

namespace Trainer {

QColor statusColor(QuestionStatus status)
{
    switch (status) {
    case QuestionStatus::Viewed:
        return storedColor(0x00008000);
    case QuestionStatus::Marked:
        return storedColor(0x000000FF);
    case QuestionStatus::NotViewed:
        break;
    }
    return storedColor(0x00C0C0C0);
}

QuestionStatus statusOf(const QWidget *numberLabel)
{
    const QColor color = backColor(numberLabel);
    if (color == statusColor(QuestionStatus::Viewed))
        return QuestionStatus::Viewed;
    if (color == statusColor(QuestionStatus::Marked))
        return QuestionStatus::Marked;
    return QuestionStatus::NotViewed;
}

void setStatus(QWidget *numberLabel, QuestionStatus status)
{
    setBackColor(numberLabel, statusColor(status));
}

} // namespace Trainer
