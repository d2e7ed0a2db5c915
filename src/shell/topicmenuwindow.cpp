#include "topicmenuwindow.h"

#include "bank/loaders.h"
#include "platform/handover.h"
#include "platform/keyboardorder.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QPushButton>

namespace Trainer {

namespace {

struct ChapterButton
{
    const char *name;
    const char16_t *caption;
    int x, y;
};

// Chapters 1 to 8 of the syllabus, read down the three columns.
constexpr ChapterButton ChapterButtons[] = {
    {"Command1", u"PowerPoint 2003基本操作", 480, 480},
    {"Command2", u"编辑幻灯片", 480, 1800},
    {"Command3", u"设置幻灯片版式", 480, 3120},
    {"Command4", u"绘制和编辑图形", 3360, 480},
    {"Command9", u"插入及编辑表格和图表", 3360, 1800},
    {"Command5", u"插入和编辑其他对象", 3360, 3120},
    {"Command6", u"放映、打印和打包演示文稿", 6120, 480},
    {"Command8", u"PowerPoint的协同工作", 6120, 1800},
};

} // namespace

TopicMenuWindow::TopicMenuWindow(WindowHost &host, const TrainerContext &context)
    : HostedWindow(host, QStringLiteral("Form47"))
{
    setupWindow(this, QStringLiteral("考点强化练习"), {3045, 3435, 8730, 4050},
                Border::FixedSingle);
    auto *frame = addFrame(this, QStringLiteral("Frame1"), {}, {0, 0, 8775, 4095});

    int chapter = 0;
    for (const ChapterButton &entry : ChapterButtons) {
        ++chapter;
        auto *button =
            addButton(frame, QString::fromLatin1(entry.name), QString::fromUtf16(entry.caption),
                      {entry.x, entry.y, 2295, 615}, 0x0000FFFF);
        setTabNumber(button, chapter);
        connect(button, &QPushButton::clicked, this, [&context, chapter] {
            openChapter(context.host, context.state, context.bank, chapter);
        });
    }

    addHandOverButtons(
        frame, host,
        {backToMenuButton(objectName(), QStringLiteral("Command7"), {7200, 3240, 855, 375})});
}

} // namespace Trainer
