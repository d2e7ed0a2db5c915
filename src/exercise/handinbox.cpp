#include "handinbox.h"

#include "platform/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace Trainer {

const QList<HandInBoxMode> &HandInBox::modes()
{
    using Step = HandOverStep;
    static const QList<HandInBoxMode> table = {
        // The mock exam's window is only hidden: its clock runs on until the result's "退出".
        {.name = "Form50",
         .clientArea = {1545, 1935, 5865, 2385},
         .frameTop = 0,
         .handIn = {{Step::Show, "Form51"},
                    {Step::Hide, "Form46"},
                    {Step::Hide, "Form50"},
                    {Step::Unload, "Form50"}},
         .goOn = {{Step::Show, "Form46"}, {Step::Hide, "Form50"}}},
        {.name = "Form22",
         .clientArea = {3045, 3330, 5835, 2130},
         .frameTop = -240,
         .handIn = {{Step::Hide, "Form22"},
                    {Step::Unload, "Form22"},
                    {Step::Hide, "Form2"},
                    {Step::Unload, "Form2"},
                    {Step::Show, "Form4"}},
         .goOn = {{Step::Hide, "Form22"}, {Step::Unload, "Form22"}, {Step::Show, "Form2"}}},
    };
    return table;
}

HandInBox::HandInBox(WindowHost &host, const HandInBoxMode &mode) : HostedWindow(host, mode.name)
{
    setupWindow(this, QStringLiteral("操作提示"), mode.clientArea, Border::FixedSingle);
    const TwipsRect &client = mode.clientArea;
    auto *frame =
        addFrame(this, QStringLiteral("Frame1"), {},
                 {0, mode.frameTop, client.width, client.height - mode.frameTop}, 0x00FFFFFF);

    const LabelLook warning{.backColor = 0x00FFFFFF,
                            .foreColor = 0x000000FF,
                            .font = face(QStringLiteral("楷体_GB2312"), 14.25)};
    addLabel(frame, QStringLiteral("Label1"),
             QStringLiteral("    按“交卷”后，您将退出本考试，并且不能重新登录！"),
             {360, 360, 5175, 615}, warning);
    addLabel(frame, QStringLiteral("Label2"), QStringLiteral("    是否确定交卷？"),
             {480, 1080, 4935, 375}, warning);
    auto *handIn = addButton(frame, QStringLiteral("Command1"), QStringLiteral("交卷"),
                             {1560, 1800, 1095, 375});
    connectHandOver(handIn, host, mode.handIn);
    auto *goOn = addButton(frame, QStringLiteral("Command2"), QStringLiteral("继续考试"),
                           {3360, 1800, 975, 375});
    connectHandOver(goOn, host, mode.goOn);
}

} // namespace Trainer
