#pragma once

#include "platform/controls.h"
#include "platform/hostedwindow.h"

namespace Trainer {

// What sets one candidate card apart from the other.
struct CandidateCardMode
{
    QString name;
    TwipsRect clientArea; // where its question window stands
    Border border;
    bool taskbarEntry;
    QString questionWindow;
};

// "考生信息": the candidate's card in place of the question window, whose clock runs on.
class CandidateCard : public HostedWindow
{
    Q_OBJECT

public:
    CandidateCard(WindowHost &host, const CandidateCardMode &mode);

    static const QList<CandidateCardMode> &modes();
};

} // namespace Trainer
