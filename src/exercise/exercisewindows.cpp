#include "exercisewindows.h"

#include "alarmwindow.h"
#include "analysiswindow.h"
#include "candidatecard.h"
#include "handinbox.h"
#include "numberpanel.h"
#include "questionwindow.h"
#include "resultwindow.h"
#include "stepswindow.h"
#include "tipswindow.h"

#include "platform/windowhost.h"

namespace Trainer {

void registerExerciseWindows(WindowHost &host, const TrainerContext &context)
{
    registerFamily<QuestionWindow>(host, context);
    registerFamily<NumberPanel>(host, context);
    registerFamily<TipsWindow>(host);
    host.registerWindow(QStringLiteral("Form17"),
                        [](WindowHost &windows) { return std::make_unique<AlarmWindow>(windows); });
    host.registerWindow(QStringLiteral("Form31"),
                        [](WindowHost &windows) { return std::make_unique<StepsWindow>(windows); });
    registerFamily<HandInBox>(host);
    host.registerWindow(QStringLiteral("Form51"), [](WindowHost &windows) {
        return std::make_unique<ResultWindow>(windows);
    });
    registerFamily<CandidateCard>(host);
    host.registerWindow(QStringLiteral("Form52"), [&context](WindowHost &windows) {
        return std::make_unique<AnalysisWindow>(windows, context);
    });
}

} // namespace Trainer
