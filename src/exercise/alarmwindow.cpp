#include "alarmwindow.h"

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/handover.h"

#include <QPushButton>

namespace Trainer {

AlarmWindow::AlarmWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form17"))
{
    const QString self = objectName();
    setupWindow(this, QStringLiteral("报警"), {1065, 1350, 3960, 1980}, Border::Sizable);
    addLabel(this, QStringLiteral("Label1"), QStringLiteral("  考试时间还有最后5分钟！"),
             {600, 480, 2895, 255}, {.font = face(QStringLiteral("宋体"), 12)});
    auto *close = addButton(this, QStringLiteral("Command1"), QStringLiteral("关闭窗口"),
                            {1200, 1320, 1455, 375});
    connectHandOver(close, host, {{HandOverStep::Hide, self}, {HandOverStep::Unload, self}});
}

} // namespace Trainer
