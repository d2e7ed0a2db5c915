#pragma once

#include "platform/controls.h"
#include "platform/hostedwindow.h"

#include "bank/trainercontext.h"

namespace Trainer {

// What sets one number panel apart from the others of its family.
struct NumberPanelMode
{
    QString name;
    QString questionWindow;
    int numbers;   // numbers on the panel
    int opensUpTo; // numbers above this only show the demo notice
    Border border;
    bool taskbarEntry;
    TwipsRect clientArea;
    bool outerFrame; // Frame1 round the grid and the button, covering the client area
    TwipsRect grid;  // Frame3, inside Frame1 where there is one
    TwipsRect returnButton;
};

// The "选题" window of a question window: a number shows that question, "返 回" goes back.
class NumberPanel : public HostedWindow
{
    Q_OBJECT

public:
    NumberPanel(WindowHost &host, const TrainerContext &context, const NumberPanelMode &mode);

    static const QList<NumberPanelMode> &modes();

private:
    void numberClicked(int number);
    void returnClicked();

    TrainerContext m_context;
    const NumberPanelMode &m_mode;
};

} // namespace Trainer
