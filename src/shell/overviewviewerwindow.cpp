#include "overviewviewerwindow.h"

#include "platform/handover.h"
#include "platform/lockedtextbox.h"

#include <QPushButton>

namespace Trainer {

OverviewViewerWindow::OverviewViewerWindow(WindowHost &host)
    : HostedWindow(host, QStringLiteral("Form26"))
{
    const QString self = objectName();
    // Whatever text it shows; it opens over the whole of the overview.
    setupWindow(this, QStringLiteral("全国专业技术人员计算机应用能力考试介绍"),
                {1545, 1530, 10740, 8265}, Border::FixedSingle);
    // With no face of its own: the default face draws a Chinese character exactly two Latin
    // characters wide, so the subject table lines up.
    auto *text = addLockedTextBox(this, QStringLiteral("Text1"), {120, 120, 10455, 7575}, true);
    text->setValue(QStringLiteral("Text1"));

    auto *back =
        addButton(this, QStringLiteral("Command2"), QStringLiteral("返回"), {9720, 7800, 735, 375});
    using Step = HandOverStep;
    connectHandOver(
        back, host,
        {{Step::Show, QStringLiteral("Form4")}, {Step::Hide, self}, {Step::Unload, self}});
}

} // namespace Trainer
