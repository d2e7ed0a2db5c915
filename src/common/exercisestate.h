#pragma once

#include "questiontable.h"

#include <QtGlobal>

namespace Trainer {

// The run's shared exercise state: what the loaders last copied in, and the question on show.
struct ExerciseState
{
    QuestionTable questionText;
    QuestionTable solutionSteps;
    qint16 currentQuestion = 0;
};

} // namespace Trainer
