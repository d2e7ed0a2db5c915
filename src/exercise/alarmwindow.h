#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// "报警": opened by either exam clock when five minutes are left; one window serves both.
class AlarmWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit AlarmWindow(WindowHost &host);
};

} // namespace Trainer
