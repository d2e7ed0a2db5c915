#include "resultcount.h"

#include "common/constants.h"

namespace Trainer {

ResultCount ResultCount::of(const QList<QuestionStatus> &statuses)
{
    ResultCount count;
    for (QuestionStatus status : statuses) {
        switch (status) {
        case QuestionStatus::Viewed:
            ++count.done;
            break;
        case QuestionStatus::Marked:
            ++count.marked;
            break;
        case QuestionStatus::NotViewed:
            ++count.notDone;
            break;
        }
    }
    return count;
}

double ResultCount::score() const
{
    return ScorePerViewed * done;
}

QString shortestDecimal(double value)
{
    // Six significant digits hold every score from 0 to 100 in steps of 2.5 exactly.
    return QString::number(value, 'g', 6);
}

} // namespace Trainer
