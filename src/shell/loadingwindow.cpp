#include "loadingwindow.h"

#include "bank/loaders.h"
#include "common/colors.h"
#include "common/constants.h"
#include "platform/svgpicture.h"
#include "platform/windowhost.h"

#include <QTimer>

namespace Trainer {

namespace {

// Both pictures lie inside a plain edge of this colour. Their windows differ from them in size
// by a few pixels: where a window is larger it carries the edge on, where it cuts the picture
// off only the edge is lost.
constexpr quint32 EdgeColor = 0x008C3A0A;

} // namespace

const QList<LoadingWindowMode> &LoadingWindow::modes()
{
    using Step = HandOverStep;
    static const QList<LoadingWindowMode> table = {
        // The mock exam is always set 1. Showing and at once hiding the set choice leaves it
        // loaded and hidden with that choice, as the practice road leaves it.
        {.name = "Form45",
         .clientSize = {12045, 9060},
         .picture = ":/assets/loading-exam.svg",
         .pictureSize = {12030, 9030},
         .choosesSetOne = true,
         .afterDelay = {{Step::Show, "Form10"},
                        {Step::Hide, "Form10"},
                        {Step::Show, "Form46"},
                        {Step::Unload, "Form45"}}},
        {.name = "Form14",
         .clientSize = {11970, 8940},
         .picture = ":/assets/loading-demo.svg",
         .pictureSize = {11925, 9045},
         .afterDelay = {{Step::Show, "Form2"}, {Step::Unload, "Form14"}}},
    };
    return table;
}

LoadingWindow::LoadingWindow(WindowHost &host, const LoadingWindowMode &mode)
    : HostedWindow(host, mode.name), m_mode(mode), m_timer(new QTimer(this))
{
    setupWindow(this, {}, {1200, 1200, mode.clientSize.width(), mode.clientSize.height()},
                Border::None, false);
    setBackColor(this, storedColor(EdgeColor));
    addPicture(this, QStringLiteral("Image1"), mode.picture,
               {0, 0, mode.pictureSize.width(), mode.pictureSize.height()});

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(SplashDelayMs);
    connect(m_timer, &QTimer::timeout, this, &LoadingWindow::tick);
}

void LoadingWindow::load()
{
    m_timer->start();
}

void LoadingWindow::tick()
{
    if (m_mode.choosesSetOne)
        chooseSet(host(), 1);
    m_timer->stop();
    handOver(host(), m_mode.afterDelay);
}

} // namespace Trainer
