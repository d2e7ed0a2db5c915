#include "numberpanel.h"

#include "demonotice.h"
#include "numbergrid.h"

#include "common/exercisestate.h"
#include "common/numberlabels.h"
#include "common/questionstatus.h"
#include "platform/lockedtextbox.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QPushButton>

namespace Trainer {

const QList<NumberPanelMode> &NumberPanel::modes()
{
    static const QList<NumberPanelMode> table = {
        {.name = "Form5",
         .questionWindow = "Form46",
         .numbers = SetSize,
         .opensUpTo = SetSize,
         .border = Border::FixedSingle,
         .taskbarEntry = true,
         .clientArea = {6045, 6435, 5175, 2340},
         .outerFrame = false,
         .grid = {0, 0, 5175, 1815},
         .returnButton = {2040, 1920, 975, 375}},
        {.name = "Form49",
         .questionWindow = "Form48",
         .numbers = SetSize,
         .opensUpTo = SetSize,
         .border = Border::FixedDialog,
         .taskbarEntry = false,
         .clientArea = {6045, 6435, 5505, 2625},
         .outerFrame = true,
         .grid = {120, 360, 5175, 1815},
         .returnButton = {2280, 2280, 975, 375}},
        {.name = "Form3",
         .questionWindow = "Form16",
         .numbers = MaxQuestionNumber,
         .opensUpTo = MaxQuestionNumber,
         .border = Border::FixedSingle,
         .taskbarEntry = true,
         .clientArea = {6045, 6330, 5205, 2730},
         .outerFrame = false,
         .grid = {0, 0, 5175, 2175},
         .returnButton = {2160, 2280, 975, 375}},
        {.name = "Form30",
         .questionWindow = "Form2",
         .numbers = SetSize,
         .opensUpTo = DemoQuestionCount,
         .border = Border::FixedSingle,
         .taskbarEntry = true,
         .clientArea = {6045, 6330, 5220, 2340},
         .outerFrame = false,
         .grid = {0, 0, 5175, 1815},
         .returnButton = {2160, 1920, 975, 375}},
    };
    return table;
}

NumberPanel::NumberPanel(WindowHost &host, const TrainerContext &context,
                         const NumberPanelMode &mode)
    : HostedWindow(host, mode.name), m_context(context), m_mode(mode)
{
    setupWindow(this, QStringLiteral("选题"), mode.clientArea, mode.border, mode.taskbarEntry);

    QWidget *holder = this;
    if (mode.outerFrame) {
        // Its caption lies above the visible area, so no caption shows.
        holder = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Frame1"),
                          {0, -240, 5535, 2895});
    }
    auto *grid = new NumberGrid(mode.numbers, holder);
    grid->setGeometry(mode.grid.pixels());
    connect(grid, &NumberGrid::numberClicked, this, &NumberPanel::numberClicked);

    auto *back = addButton(holder, QStringLiteral("Command5"), QStringLiteral("返 回"),
                           mode.returnButton, 0x000080FF);
    connect(back, &QPushButton::clicked, this, &NumberPanel::returnClicked);
}

void NumberPanel::numberClicked(int number)
{
    WindowHost &windows = host();
    auto *text = windows.control<LockedTextBox>(m_mode.questionWindow, QStringLiteral("Text1"));
    if (number > m_mode.opensUpTo) {
        // Neither the number's colour nor the question on show changes.
        text->setValue(demoLimitNotice());
        windows.show(m_mode.questionWindow);
        windows.hide(m_mode.name);
        return;
    }
    text->setValue(m_context.state.questionText.at(number));
    windows.show(m_mode.questionWindow);
    setStatus(windows.control<QLabel>(m_mode.name, numberLabelName(number)),
              QuestionStatus::Viewed);
    windows.hide(m_mode.name);
    m_context.state.currentQuestion = qint16(number);
}

void NumberPanel::returnClicked()
{
    host().hide(m_mode.name);
    host().show(m_mode.questionWindow);
}

} // namespace Trainer
