#pragma once

#include "platform/hostedwindow.h"

class QRadioButton;

namespace Trainer {

class ClickableLabel;

// The mode choice: practice by set or the mock exam.
class ModeChoiceWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit ModeChoiceWindow(WindowHost &host);
    void load() override;

private:
    void optionClicked();
    void confirm();

    QRadioButton *m_practice;
    QRadioButton *m_exam;
    ClickableLabel *m_description;
};

} // namespace Trainer
