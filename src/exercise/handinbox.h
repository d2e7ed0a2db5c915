#pragma once

#include "platform/controls.h"
#include "platform/handover.h"
#include "platform/hostedwindow.h"

namespace Trainer {

// What sets one hand-in box apart from the other.
struct HandInBoxMode
{
    QString name;
    TwipsRect clientArea;
    int frameTop; // the white frame's top edge; everything on it moves with it
    HandOver handIn, goOn;
};

// "操作提示": asks whether the candidate really hands in his exam.
class HandInBox : public HostedWindow
{
    Q_OBJECT

public:
    HandInBox(WindowHost &host, const HandInBoxMode &mode);

    static const QList<HandInBoxMode> &modes();
};

} // namespace Trainer
