#include "overviewwindow.h"

#include "platform/fonts.h"
#include "platform/handover.h"
#include "platform/lockedtextbox.h"
#include "platform/windowhost.h"

#include <QPushButton>

namespace Trainer {

namespace {

const QString Viewer = QStringLiteral("Form26");
constexpr quint32 Yellow = 0x0000FFFF;
constexpr int ButtonWidth = 1575;
constexpr int ButtonHeight = 495;

struct TextButton
{
    const char *name;
    const char16_t *caption;
    int x, y;
    OverviewText text;
};

// Two columns, the texts in the upper two rows; listed from back to front.
constexpr TextButton TextButtons[] = {
    {"Command1", u"考试介绍", 1440, 600, OverviewText::ExamIntro},
    {"Command3", u"考试内容", 3960, 600, OverviewText::ExamContent},
    {"Command4", u"学习方法", 1440, 1560, OverviewText::StudyMethod},
    {"Command5", u"应试技巧", 3960, 1560, OverviewText::ExamTips},
};

QFont buttonFace()
{
    return face(QStringLiteral("黑体"), 10.5);
}

} // namespace

OverviewWindow::OverviewWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form4"))
{
    const QString self = objectName();
    setupWindow(this, QStringLiteral("考试概述"), {2040, 2430, 7005, 4140}, Border::FixedSingle);
    // Built from back to front: the frame borders the buttons from behind.
    addFrame(this, QStringLiteral("Frame1"), {}, {120, 120, 6735, 3855});

    using Step = HandOverStep;
    // A key-point panel left loaded goes with the overview; on the usual roads there is none.
    addHandOverButtons(this, host,
                       {{QStringLiteral("Command2"),
                         QStringLiteral("返回"),
                         {3960, 2640, ButtonWidth, ButtonHeight},
                         0x000080FF,
                         10.5,
                         {{Step::Unload, QStringLiteral("Form3")},
                          {Step::Hide, self},
                          {Step::Unload, self},
                          {Step::Show, QStringLiteral("Form59")}}}});

    for (const TextButton &entry : TextButtons) {
        auto *button =
            addButton(this, QString::fromLatin1(entry.name), QString::fromUtf16(entry.caption),
                      {entry.x, entry.y, ButtonWidth, ButtonHeight}, Yellow, buttonFace());
        const OverviewText text = entry.text;
        connect(button, &QPushButton::clicked, this, [this, text] { showText(text); });
    }

    // The demo login comes up before the overview goes.
    auto *demo = addButton(this, QStringLiteral("Command6"), QStringLiteral("考试环境"),
                           {1440, 2640, ButtonWidth, ButtonHeight}, Yellow, buttonFace());
    connectHandOver(
        demo, host,
        {{Step::Show, QStringLiteral("Form12")}, {Step::Hide, self}, {Step::Unload, self}});
}

void OverviewWindow::showText(OverviewText text)
{
    host()
        .control<LockedTextBox>(Viewer, QStringLiteral("Text1"))
        ->setValue(joinOverviewLines(overviewLines(text)));
    host().show(Viewer);
}

} // namespace Trainer
