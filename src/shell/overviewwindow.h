#pragma once

#include "overviewtexts.h"

#include "platform/hostedwindow.h"

namespace Trainer {

// The exam overview: four information texts for the viewer, the exam-environment demo and
// the way back to the main menu.
class OverviewWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit OverviewWindow(WindowHost &host);

private:
    // Puts the text, built anew from its lines, into the one viewer and brings that to the front.
    void showText(OverviewText text);
};

} // namespace Trainer
