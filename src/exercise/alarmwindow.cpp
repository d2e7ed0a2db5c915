#include "alarmwindow.h"

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/handover.h"

#include <QLabel>
#include <QPushButton>

namespace Trainer {

AlarmWindow::AlarmWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form17"))
{
    const QString self = objectName();
    setupWindow(this, QStringLiteral("报警"), {1065, 1350, 3960, 1980}, Border::Sizable);
    auto *message =
        addLabel(this, QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"),
                 {600, 480, 2895, 255}, {.font = face(QStringLiteral("宋体"), 12)});
    // One line that fills the label to the pixel; wrapping would push its end out of sight.
    message->setWordWrap(false);
    auto *close = addButton(this, QStringLiteral("Command1"), QStringLiteral("关闭窗口"),
                            {1200, 1320, 1455, 375});
    connectHandOver(close, host, {{HandOverStep::Hide, self}, {HandOverStep::Unload, self}});
}

} // namespace Trainer
