#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// The viewer of the exam overview's texts; the overview writes the text before showing it.
class OverviewViewerWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit OverviewViewerWindow(WindowHost &host);
};

} // namespace Trainer
