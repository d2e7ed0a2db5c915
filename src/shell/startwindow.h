#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// The start window: the cover, the way into the main menu and the way out of the program.
class StartWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit StartWindow(WindowHost &host);
};

} // namespace Trainer
