#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// "提示": the steps of the question on show, written in by the practice windows. It has no
// load of its own, so its text box reads "Text1" until the first steps are written.
class StepsWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit StepsWindow(WindowHost &host);
};

} // namespace Trainer
