#pragma once

#include "bank/trainercontext.h"
#include "platform/hostedwindow.h"

namespace Trainer {

// The topic menu: one button per key-point chapter.
class TopicMenuWindow : public HostedWindow
{
    Q_OBJECT

public:
    TopicMenuWindow(WindowHost &host, const TrainerContext &context);
};

} // namespace Trainer
