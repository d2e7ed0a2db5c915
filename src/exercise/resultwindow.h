#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// "样张": the mock exam's result, counted from its number panel once, when the window loads.
class ResultWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit ResultWindow(WindowHost &host);

    void load() override;
};

} // namespace Trainer
