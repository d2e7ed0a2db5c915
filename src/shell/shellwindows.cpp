#include "shellwindows.h"

#include "exitwindow.h"
#include "loadingwindow.h"
#include "loginwindow.h"
#include "mainmenuwindow.h"
#include "modechoicewindow.h"
#include "overviewviewerwindow.h"
#include "overviewwindow.h"
#include "setchoicewindow.h"
#include "startwindow.h"
#include "topicmenuwindow.h"

#include "bank/trainercontext.h"
#include "platform/windowhost.h"

namespace Trainer {

namespace {

// A window that needs nothing but the host.
template <class Window> void registerWindowOf(WindowHost &host, const QString &name)
{
    host.registerWindow(name,
                        [](WindowHost &windows) { return std::make_unique<Window>(windows); });
}

} // namespace

void registerShellWindows(WindowHost &host, const TrainerContext &context)
{
    registerWindowOf<StartWindow>(host, QStringLiteral("Form1"));
    registerWindowOf<MainMenuWindow>(host, QStringLiteral("Form59"));
    registerWindowOf<ExitWindow>(host, QStringLiteral("Form6"));
    registerWindowOf<ModeChoiceWindow>(host, QStringLiteral("Form43"));
    registerWindowOf<OverviewWindow>(host, QStringLiteral("Form4"));
    registerWindowOf<OverviewViewerWindow>(host, QStringLiteral("Form26"));
    host.registerWindow(QStringLiteral("Form47"), [&context](WindowHost &windows) {
        return std::make_unique<TopicMenuWindow>(windows, context);
    });
    host.registerWindow(QStringLiteral("Form10"), [](WindowHost &windows) {
        return std::make_unique<SetChoiceWindow>(windows);
    });
    registerFamily<LoginWindow>(host);
    registerFamily<LoadingWindow>(host);
}

} // namespace Trainer
