#include "exercisewindows.h"

#include "numberpanel.h"
#include "questionwindow.h"

#include "platform/windowhost.h"

namespace Trainer {

void registerExerciseWindows(WindowHost &host, const TrainerContext &context)
{
    for (const QuestionWindowMode &mode : QuestionWindow::modes())
        host.registerWindow(mode.name, [&context, &mode](WindowHost &windows) {
            return std::make_unique<QuestionWindow>(windows, context, mode);
        });
    for (const NumberPanelMode &mode : NumberPanel::modes())
        host.registerWindow(mode.name, [&context, &mode](WindowHost &windows) {
            return std::make_unique<NumberPanel>(windows, context, mode);
        });
}

} // namespace Trainer
