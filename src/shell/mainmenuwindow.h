#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// The main menu: exam overview, mock exam and key-point practice, and back to the start.
class MainMenuWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit MainMenuWindow(WindowHost &host);
};

} // namespace Trainer
