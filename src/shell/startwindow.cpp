#include "startwindow.h"

#include "links.h"
#include "programtitle.h"

#include "platform/handover.h"
#include "platform/svgpicture.h"
#include "platform/windowhost.h"

namespace Trainer {

StartWindow::StartWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form1"))
{
    setupWindow(this, ProgramTitle, {3540, 2325, 7215, 7215}, Border::FixedSingle);
    // Built from back to front: the cover lies behind every control.
    addPicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/cover.svg"),
               {0, 0, 7230, 7230});
    addLinkLabels(this, host.desktop(),
                  {QStringLiteral("Label2"),
                   {1320, 6840, 2535, 255},
                   QStringLiteral("Label3"),
                   {3960, 6840, 2415, 255},
                   0x00FFFFFF,
                   0x00C00000});
    addRectangleLines(this, 1, {1320, 5880, 6240, 6600});
    using Step = HandOverStep;
    addHandOverButtons(
        this, host,
        {{QStringLiteral("Command3"),
          QStringLiteral("退出"),
          {6360, 6720, 615, 375},
          0x000080FF,
          9,
          {{Step::Show, QStringLiteral("Form6")}, {Step::Hide, QStringLiteral("Form1")}}},
         {QStringLiteral("Command4"),
          QStringLiteral("进入系统"),
          {1560, 6000, 1335, 495},
          0x00C0FFFF,
          12,
          {{Step::Hide, QStringLiteral("Form1")},
           {Step::Unload, QStringLiteral("Form1")},
           {Step::Show, QStringLiteral("Form59")}}}});
}

} // namespace Trainer
