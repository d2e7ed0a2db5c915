#pragma once

#include "common/questionstatus.h"

#include <QList>
#include <QString>

namespace Trainer {

// The mock exam's result: a question counts as done exactly when it is viewed, a marked one
// earns no points, and anything else is not done.
struct ResultCount
{
    int done = 0;
    int marked = 0;
    int notDone = 0;

    static ResultCount of(const QList<QuestionStatus> &statuses);
    double score() const;
};

// A number in its shortest plain decimal form: 100, 97.5, 2.5, 0.
QString shortestDecimal(double value);

} // namespace Trainer
