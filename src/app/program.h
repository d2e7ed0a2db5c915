#pragma once

#include "bank/trainercontext.h"

#include "common/exercisestate.h"
#include "platform/windowhost.h"

#include <QString>

#include <optional>

class QApplication;

namespace Trainer {

class Desktop;
class QuestionBank;

// Fonts, Qt's Chinese texts, style, palette, icon and title: what every run of the windows
// needs, in the program, its tests and its benchmarks alike.
void prepareApplication(QApplication &application);

// The content in a folder, the built-in one by default, and the overview texts; if any of it
// fails to parse, says so plainly and gives nothing.
std::optional<QuestionBank> loadBank(Desktop &desktop,
                                     const QString &folder = QStringLiteral(":/bank"));

// One run of the trainer: the shared exercise state and every window, known to one host.
class Program
{
public:
    Program(Desktop &desktop, const QuestionBank &bank);

    // Shows the first window; nothing else is loaded.
    void start();

    WindowHost &host() { return m_host; }
    ExerciseState &state() { return m_state; }

private:
    ExerciseState m_state;
    WindowHost m_host;
    TrainerContext m_context;
};

} // namespace Trainer
