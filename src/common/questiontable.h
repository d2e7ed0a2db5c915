#pragma once

#include "constants.h"

#include <QString>

#include <array>

namespace Trainer {

// Slots 0 to MaxQuestionNumber of question or steps texts; slot k belongs to question k.
// A slot that nothing has written reads as the empty text.
class QuestionTable
{
public:
    QString at(int slot) const;
    void set(int slot, const QString &text);
    void clear(int slot) { set(slot, QString()); }

private:
    std::array<QString, MaxQuestionNumber + 1> m_slots;
};

} // namespace Trainer
