#include "mainmenuwindow.h"

#include "links.h"
#include "programtitle.h"

#include "common/colors.h"
#include "platform/handover.h"
#include "platform/svgpicture.h"
#include "platform/windowhost.h"

#include <QFrame>

namespace Trainer {

MainMenuWindow::MainMenuWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form59"))
{
    const QString self = objectName();
    setupWindow(this, ProgramTitle, {3795, 2325, 7230, 6975}, Border::FixedSingle);
    // Built from back to front: the title picture lies behind every control.
    addPicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/title.svg"),
               {0, 0, 7230, 7230});

    auto *topEdge = new QFrame(this);
    topEdge->setObjectName(QStringLiteral("Line1"));
    topEdge->setGeometry(TwipsRect{0, 0, 7920, 15}.pixels());
    setBackColor(topEdge, Qt::black);
    addRectangleLines(this, 2, {1080, 4320, 6000, 5280});

    const quint32 back = 0x00FFFF80;
    const quint32 fore = 0x00800000;
    addLabel(this, QStringLiteral("Label1"),
             QStringLiteral("更多模拟考试软件请登陆岚禾川软件网站下载......"),
             {1080, 6000, 5055, 255}, {.backColor = back, .foreColor = fore});
    addLinkLabels(this, host.desktop(),
                  {QStringLiteral("Label2"),
                   {1080, 6240, 2655, 255},
                   QStringLiteral("Label5"),
                   {3720, 6240, 2415, 255},
                   back,
                   fore});

    using Step = HandOverStep;
    const quint32 big = 0x00C0FFFF;
    addHandOverButtons(
        this, host,
        {{QStringLiteral("Command1"),
          QStringLiteral("考试概述"),
          {1320, 4560, 1335, 495},
          big,
          12,
          {{Step::Show, QStringLiteral("Form4")}, {Step::Hide, self}}},
         {QStringLiteral("Command2"),
          QStringLiteral("模拟考试"),
          {4440, 4560, 1335, 495},
          big,
          12,
          {{Step::Show, QStringLiteral("Form43")}, {Step::Unload, self}}},
         {QStringLiteral("Command4"),
          QStringLiteral("考点强化"),
          {2880, 4560, 1335, 495},
          big,
          12,
          {{Step::Show, QStringLiteral("Form47")}, {Step::Hide, self}, {Step::Unload, self}}},
         {QStringLiteral("Command7"),
          QStringLiteral("退出"),
          {6480, 6480, 615, 375},
          0x000080FF,
          9,
          {{Step::Hide, self}, {Step::Show, QStringLiteral("Form1")}}}});
}

} // namespace Trainer
