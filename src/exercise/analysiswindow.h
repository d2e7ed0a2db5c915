#pragma once

#include "bank/trainercontext.h"
#include "platform/hostedwindow.h"

namespace Trainer {

class LockedTextBox;

// "试题分析": after a mock exam, any of its forty questions with its steps, chosen from a grid
// whose colours the mock-exam window keeps in step with its own panel.
class AnalysisWindow : public HostedWindow
{
    Q_OBJECT

public:
    AnalysisWindow(WindowHost &host, const TrainerContext &context);

    void load() override;

    // What the text box shows before any number is clicked.
    static QString legend();
    // A question, a heading, and its steps, one block of text.
    static QString analysisText(const QString &question, const QString &steps);

private:
    void numberClicked(int number);

    TrainerContext m_context;
    LockedTextBox *m_text = nullptr;
};

} // namespace Trainer
