#pragma once

#include <QColor>

class QWidget;

namespace Trainer {

// A question's status exists only as the back colour of its number label.
enum class QuestionStatus
{
    NotViewed,
    Viewed,
    Marked
};

QColor statusColor(QuestionStatus status);
QuestionStatus statusOf(const QWidget *numberLabel);
void setStatus(QWidget *numberLabel, QuestionStatus status);

} // namespace Trainer
