#pragma once

namespace Trainer {

class WindowHost;
struct TrainerContext;

// Makes the navigation windows known to the host by their names.
void registerShellWindows(WindowHost &host, const TrainerContext &context);

} // namespace Trainer
