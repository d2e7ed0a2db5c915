#include "exercisewindows.h"

#include "numberpanel.h"
#include "questionwindow.h"
#include "stepswindow.h"
#include "tipswindow.h"

#include "platform/windowhost.h"

namespace Trainer {

void registerExerciseWindows(WindowHost &host, const TrainerContext &context)
{
    registerFamily<QuestionWindow>(host, context);
    registerFamily<NumberPanel>(host, context);
    registerFamily<TipsWindow>(host);
    host.registerWindow(QStringLiteral("Form31"),
                        [](WindowHost &windows) { return std::make_unique<StepsWindow>(windows); });
}

} // namespace Trainer
