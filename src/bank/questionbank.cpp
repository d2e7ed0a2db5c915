#include "questionbank.h"

#include "contentparser.h"

#include <QFile>

namespace Trainer {

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: missing from the program").arg(path));
    return QString::fromUtf8(file.readAll());
}

ExerciseList readExercises(const QString &path, const SharedSteps &shared, int minimum, int maximum)
{
    ExerciseList exercises = parseExercises(readResource(path), path, shared);
    if (exercises.size() < minimum || exercises.size() > maximum)
        throw ContentError(QStringLiteral("%1: %2 exercises, expected %3 to %4")
                               .arg(path)
                               .arg(exercises.size())
                               .arg(minimum)
                               .arg(maximum));
    return exercises;
}

} // namespace

QuestionBank::QuestionBank(std::array<ExerciseList, SetCount> mockSets,
                           std::array<ExerciseList, ChapterCount> chapters, ExerciseList demoTasks)
    : m_mockSets(std::move(mockSets)), m_chapters(std::move(chapters)),
      m_demoTasks(std::move(demoTasks))
{
}

QuestionBank QuestionBank::builtIn()
{
    return fromFolder(QStringLiteral(":/bank"));
}

QuestionBank QuestionBank::fromFolder(const QString &folder)
{
    const QString sharedPath = folder + QStringLiteral("/shared-steps.txt");
    const SharedSteps shared = parseSharedSteps(readResource(sharedPath), sharedPath);

    std::array<ExerciseList, SetCount> sets;
    for (int set = 1; set <= SetCount; ++set)
        sets.at(set - 1) =
            readExercises(folder + QStringLiteral("/set%1.txt").arg(set), shared, SetSize, SetSize);

    std::array<ExerciseList, ChapterCount> chapters;
    for (int chapter = 1; chapter <= ChapterCount; ++chapter)
        chapters.at(chapter - 1) = readExercises(
            folder + QStringLiteral("/chapter%1.txt").arg(chapter), shared, 1, MaxQuestionNumber);

    ExerciseList demo = readExercises(folder + QStringLiteral("/demo.txt"), shared,
                                      DemoQuestionCount, DemoQuestionCount);
    return QuestionBank(std::move(sets), std::move(chapters), std::move(demo));
}

} // namespace Trainer
