#include "candidatecard.h"

#include "platform/handover.h"
#include "platform/svgpicture.h"

namespace Trainer {

const QList<CandidateCardMode> &CandidateCard::modes()
{
    static const QList<CandidateCardMode> table = {
        {"Form53", {6045, 6435, 4410, 2055}, Border::FixedDialog, false, "Form46"},
        {"Form21", {6045, 6330, 4425, 2055}, Border::FixedSingle, true, "Form2"},
    };
    return table;
}

CandidateCard::CandidateCard(WindowHost &host, const CandidateCardMode &mode)
    : HostedWindow(host, mode.name)
{
    setupWindow(this, {}, mode.clientArea, mode.border, mode.taskbarEntry);
    // Built from back to front: the return area lies over the card's drawn return button.
    addPicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/card.svg"),
               {0, 0, 4410, 2055});
    auto *back = addClickArea(this, QStringLiteral("Image2"), {2040, 1320, 1095, 375});
    using Step = HandOverStep;
    connectHandOver(
        back, host,
        {{Step::Show, mode.questionWindow}, {Step::Hide, mode.name}, {Step::Unload, mode.name}});
}

} // namespace Trainer
