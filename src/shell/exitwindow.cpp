#include "exitwindow.h"

#include "links.h"

#include "common/colors.h"
#include "platform/clickablelabel.h"
#include "platform/fonts.h"
#include "platform/svgpicture.h"
#include "platform/windowhost.h"

namespace Trainer {

ExitWindow::ExitWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form6"))
{
    setupWindow(this,
                QStringLiteral("沐禾网——最专业的品质生活指南！美丽服装、漂亮包包、个性配饰、"
                               "健康食饮、时尚数码！"),
                {3045, 2325, 8865, 2250}, Border::FixedSingle);
    setBackColor(this, storedColor(0x0080FFFF));

    // Built from back to front.
    auto *quit = addPicture(this, QStringLiteral("Image4"),
                            QStringLiteral(":/assets/exit-button.svg"), {4320, 1680, 555, 555});
    connect(quit, &ClickableLabel::clicked, this, [&host] { host.endProgram(); });

    auto *slogan = addLinkLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral(" 学习累了，上沐禾网逛逛吧！上面有美丽的服装、漂亮的包包、个性的配饰！ "),
        {0, 1320, 8775, 375},
        {.backColor = 0x0000FFFF,
         .foreColor = 0x0000C000,
         .font = face(QStringLiteral("华文新魏"), 12.75),
         .centred = true});
    connect(slogan, &ClickableLabel::clicked, this, [&host] { openShopPage(host.desktop()); });

    auto *banner = addPicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/banner.svg"),
                              {0, 0, 8850, 1200}, Qt::PointingHandCursor);
    connect(banner, &ClickableLabel::clicked, this, [&host] { openShopPage(host.desktop()); });
}

} // namespace Trainer
