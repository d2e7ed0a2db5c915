#include "shellwindows.h"

#include "setchoicewindow.h"

#include "app/context.h"
#include "platform/windowhost.h"

namespace Trainer {

void registerShellWindows(WindowHost &host, const TrainerContext &)
{
    host.registerWindow(QStringLiteral("Form10"), [](WindowHost &windows) {
        return std::make_unique<SetChoiceWindow>(windows);
    });
}

} // namespace Trainer
