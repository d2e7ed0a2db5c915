#include "modechoicewindow.h"

#include "links.h"

#include "platform/clickablelabel.h"
#include "platform/fonts.h"
#include "platform/handover.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace Trainer {

namespace {

const QString SetChoice = QStringLiteral("Form10");

QFont kai(qreal points)
{
    return face(QStringLiteral("楷体_GB2312"), points);
}

QRadioButton *addOption(QWidget *parent, int index, const QString &caption, const TwipsRect &place)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(QStringLiteral("Option1(%1)").arg(index));
    option->setGeometry(place.pixels());
    option->setFont(kai(12));
    return option;
}

} // namespace

ModeChoiceWindow::ModeChoiceWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("Form43"))
{
    setupWindow(this, QStringLiteral("全国专业技术人员计算机应用能力考试_中文Windows XP"),
                {3540, 3930, 5745, 3705}, Border::FixedSingle);
    auto *outer = addFrame(this, QStringLiteral("Frame1"), {}, {0, 0, 5775, 3735});

    // Children are built from back to front, each in front of those before it.
    auto *inner = addFrame(outer, QStringLiteral("Frame3"), {}, {120, 120, 5535, 3015});
    m_description = addClickableLabel(
        inner, QStringLiteral("Label2"), {}, {480, 2040, 3975, 735},
        {.backColor = 0x0080FFFF, .foreColor = 0x80000008, .font = kai(10.5), .border = true});
    // Qt indents a framed label's text by half an "x"; then the exam description's third
    // line would fall below the frame.
    m_description->setIndent(0);
    connect(m_description, &ClickableLabel::clicked, this,
            [&host] { openWebLink(host.desktop()); });
    auto *confirmButton = addButton(inner, QStringLiteral("Command4"), QStringLiteral("确定"),
                                    {4560, 2160, 735, 375}, 0x00C0FFFF, kai(12));
    connect(confirmButton, &QPushButton::clicked, this, &ModeChoiceWindow::confirm);
    auto *modes = addFrame(inner, QStringLiteral("Frame2"), QStringLiteral("学习模式"),
                           {480, 720, 4695, 1095}, std::nullopt, kai(14.25));
    m_exam = addOption(modes, 1, QStringLiteral("考试模式"), {2400, 480, 1695, 375});
    m_practice = addOption(modes, 0, QStringLiteral("训练模式"), {600, 480, 1335, 375});
    // A selection made by code answers as a user's click does.
    for (QRadioButton *option : {m_practice, m_exam})
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                optionClicked();
        });

    addHandOverButtons(
        outer, host,
        {backToMenuButton(objectName(), QStringLiteral("Command1"), {5040, 3240, 615, 375})});
}

void ModeChoiceWindow::load()
{
    m_practice->setChecked(true);
}

void ModeChoiceWindow::optionClicked()
{
    // Tells the mode by the buttons themselves, not by which one was clicked.
    if (m_practice->isChecked())
        m_description->setText(QStringLiteral(
            "选择一套试题，直接进入做题界面，不作时间限制，可随时查看试题操作步骤。"));
    else if (m_exam->isChecked())
        m_description->setText(
            QStringLiteral("完全模拟考试，以考试方式登录，随机抽取一套试题，有时间限制，"
                           "交卷后可查看所标识试题操作步骤。"));
}

void ModeChoiceWindow::confirm()
{
    auto caption = [this](const QString &control, const QString &text) {
        host().control<QLabel>(SetChoice, control)->setText(text);
    };
    if (m_practice->isChecked()) {
        host()
            .control<QGroupBox>(SetChoice, QStringLiteral("Frame3"))
            ->setTitle(QStringLiteral("共8套训练题"));
        caption(QStringLiteral("Label3"), QStringLiteral("上机"));
        caption(QStringLiteral("Label4"), QStringLiteral("训练"));
        host().show(SetChoice);
    } else if (m_exam->isChecked()) {
        host().show(QStringLiteral("Form44"));
        caption(QStringLiteral("Label3"), QStringLiteral("上机"));
        caption(QStringLiteral("Label4"), QStringLiteral("考试"));
    }
    host().hide(objectName());
}

} // namespace Trainer
