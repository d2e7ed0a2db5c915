#include "questiontable.h"

namespace Trainer {

QString QuestionTable::at(int slot) const
{
    Q_ASSERT_X(slot >= 1 && slot <= MaxQuestionNumber, "QuestionTable::at", "slot out of range");
    return m_slots.at(slot);
}

void QuestionTable::set(int slot, const QString &text)
{
    Q_ASSERT_X(slot >= 1 && slot <= MaxQuestionNumber, "QuestionTable::set", "slot out of range");
    m_slots.at(slot) = text;
}

} // namespace Trainer
