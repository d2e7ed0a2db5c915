#include "setchoicewindow.h"

#include "common/setnames.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/windowhost.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace Trainer {

namespace {

QFont kai(qreal points, bool bold = false)
{
    return face(QStringLiteral("楷体_GB2312"), points, bold);
}

} // namespace

SetChoiceWindow::SetChoiceWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form10"))
{
    setupWindow(this, QStringLiteral("全国专业技术人员计算机应用能力考试练习系统"),
                {2040, 2835, 9870, 3555}, Border::FixedSingle);
    setFont(kai(12));

    // Built from back to front, each control in front of those before it.
    const LabelLook big{.foreColor = 0x000000FF, .font = face(QStringLiteral("黑体"), 21.75)};
    addLabel(this, QStringLiteral("Label1"),
             QStringLiteral("全国专业技术人员计算机应用能力考试练习系统"), {1080, 480, 7935, 495},
             {.foreColor = 0x000000FF, .font = kai(18, true)});
    addLabel(this, QStringLiteral("Label3"), QStringLiteral("模拟"), {720, 1560, 975, 495}, big);
    addLabel(this, QStringLiteral("Label4"), QStringLiteral("考试"), {720, 2160, 975, 615}, big);
    addRectangleLines(this, 1, {600, 1440, 1800, 2760});
    auto *back = addButton(this, QStringLiteral("Command1"), QStringLiteral("返回"),
                           {8880, 3120, 615, 375}, 0x000080FF, kai(9));
    connect(back, &QPushButton::clicked, this, &SetChoiceWindow::goBack);

    auto *lowerFrame = addFrame(this, QStringLiteral("Frame2"), {}, {2040, 1200, 7575, 1695});
    auto *kindFrame = addFrame(lowerFrame, QStringLiteral("Frame1"), QStringLiteral("考试类型"),
                               {480, 240, 1815, 1335});
    const LabelLook white{.backColor = 0x00FFFFFF, .centred = true};
    // "上机操作" covers the foot of "无纸化考试"; the box of lines lies over both.
    addLabel(kindFrame, QStringLiteral("Label5"), QStringLiteral("无纸化考试"),
             {120, 480, 1455, 375}, white);
    addLabel(kindFrame, QStringLiteral("Label6"), QStringLiteral("上机操作"), {120, 720, 1455, 255},
             white);
    addRectangleLines(kindFrame, 5, {120, 480, 1560, 960});

    auto *setFrame = addFrame(lowerFrame, QStringLiteral("Frame3"),
                              QStringLiteral("请选择练习试题"), {2880, 240, 3135, 1335});
    auto *combo = new QComboBox(setFrame);
    combo->setObjectName(QStringLiteral("Combo1"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(TwipsRect{240, 480, 2655, 360}.pixels());

    auto *confirm = addButton(lowerFrame, QStringLiteral("Command2"), QStringLiteral("确定"),
                              {6240, 720, 975, 375}, std::nullopt, face(QStringLiteral("宋体"), 9));
    connect(confirm, &QPushButton::clicked, this, &SetChoiceWindow::confirm);
}

void SetChoiceWindow::load()
{
    auto *combo = findChild<QComboBox *>(QStringLiteral("Combo1"));
    combo->addItems(setNames());
    combo->setCurrentText(setName(1));
}

void SetChoiceWindow::confirm()
{
    host().show(QStringLiteral("Form48"));
    host().hide(objectName());
}

void SetChoiceWindow::goBack()
{
    host().hide(objectName());
    host().unload(objectName());
    host().show(QStringLiteral("Form43"));
}

} // namespace Trainer
