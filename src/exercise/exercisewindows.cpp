#include "exercisewindows.h"

#include "alarmwindow.h"
#include "numberpanel.h"
#include "questionwindow.h"
#include "stepswindow.h"
#include "tipswindow.h"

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
    for (const TipsWindowMode &mode : TipsWindow::modes())
        host.registerWindow(mode.name, [&mode](WindowHost &windows) {
            return std::make_unique<TipsWindow>(windows, mode);
        });
    host.registerWindow(QStringLiteral("Form17"),
                        [](WindowHost &windows) { return std::make_unique<AlarmWindow>(windows); });
    host.registerWindow(QStringLiteral("Form31"),
                        [](WindowHost &windows) { return std::make_unique<StepsWindow>(windows); });
}

} // namespace Trainer
