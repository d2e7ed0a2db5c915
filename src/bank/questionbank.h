#pragma once

#include "exercise.h"

#include "common/constants.h"

#include <array>

namespace Trainer {

// The fixed exercise content: the mock sets, the key-point chapters and the demo tasks.
class QuestionBank
{
public:
    QuestionBank(std::array<ExerciseList, SetCount> mockSets,
                 std::array<ExerciseList, ChapterCount> chapters, ExerciseList demoTasks);

    // The content compiled into the program. Throws ContentError if any of it fails to parse
    // or has the wrong size, so the program never runs half-loaded.
    static QuestionBank builtIn();
    // The same files read from another folder.
    static QuestionBank fromFolder(const QString &folder);

    const ExerciseList &mockSet(int set) const { return m_mockSets.at(set - 1); }
    const ExerciseList &chapter(int chapter) const { return m_chapters.at(chapter - 1); }
    const ExerciseList &demoTasks() const { return m_demoTasks; }

private:
    std::array<ExerciseList, SetCount> m_mockSets;
    std::array<ExerciseList, ChapterCount> m_chapters;
    ExerciseList m_demoTasks;
};

} // namespace Trainer
