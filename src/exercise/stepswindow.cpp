#include "stepswindow.h"

#include "common/colors.h"
#include "platform/controls.h"
#include "platform/lockedtextbox.h"
#include "platform/nocopymenu.h"

namespace Trainer {

StepsWindow::StepsWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form31"))
{
    setupWindow(this, QStringLiteral("提示"), {4050, 4335, 7965, 2925}, Border::FixedSingle);
    // The colour of the "本题操作步骤" buttons that open it.
    setBackColor(this, storedColor(0x00C0E0FF));
    auto *text = addLockedTextBox(this, QStringLiteral("Text1"), {120, 120, 7695, 2655}, true);
    text->setValue(QStringLiteral("Text1"));
    new NoCopyMenu(text, QStringLiteral("内容不可改动"));
}

} // namespace Trainer
