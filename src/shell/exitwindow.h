#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// The exit window: the shop's advertisement, and the end of the program.
class ExitWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit ExitWindow(WindowHost &host);
    // Its title-bar close ends the program, as its round button does.
    bool closeEndsProgram() const override { return true; }
};

} // namespace Trainer
