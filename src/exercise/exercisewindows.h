#pragma once

namespace Trainer {

class WindowHost;
struct TrainerContext;

// Makes the exercise windows known to the host by their names.
void registerExerciseWindows(WindowHost &host, const TrainerContext &context);

} // namespace Trainer
