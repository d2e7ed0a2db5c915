#pragma once

namespace Trainer {

class QuestionBank;
class WindowHost;
struct ExerciseState;

// What every window of the program is handed: the host through which it reaches other
// windows, the run's shared exercise state and the fixed content.
struct TrainerContext
{
    WindowHost &host;
    ExerciseState &state;
    const QuestionBank &bank;
};

} // namespace Trainer
