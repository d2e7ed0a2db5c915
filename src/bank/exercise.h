#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Trainer {

// One exercise: its one-line question text and its solution steps, one line each.
struct Exercise
{
    QString question;
    QStringList steps;

    // The steps as the windows show them: lines joined by CR LF, none after the last.
    QString joinedSteps() const { return steps.join(QStringLiteral("\r\n")); }
};

using ExerciseList = QList<Exercise>;

} // namespace Trainer
