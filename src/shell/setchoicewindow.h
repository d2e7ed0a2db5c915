#pragma once

#include "platform/hostedwindow.h"

namespace Trainer {

// The set choice: its combo box's text names the mock set that practice and exam load.
class SetChoiceWindow : public HostedWindow
{
    Q_OBJECT

public:
    explicit SetChoiceWindow(WindowHost &host);
    void load() override;

private:
    void confirm();
    void goBack();
};

} // namespace Trainer
