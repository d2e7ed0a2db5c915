#include "loaders.h"

#include "questionbank.h"

#include "common/exercisestate.h"
#include "common/numberlabels.h"
#include "common/setnames.h"
#include "platform/windowhost.h"

#include <QComboBox>
#include <QLabel>

namespace Trainer {

namespace {

// The chosen set is the text of the set choice's combo box.
QComboBox *chosenSetBox(WindowHost &host)
{
    return host.control<QComboBox>(QStringLiteral("Form10"), QStringLiteral("Combo1"));
}

} // namespace

void copyExercises(ExerciseState &state, const ExerciseList &exercises)
{
    for (int k = 1; k <= exercises.size(); ++k) {
        const Exercise &exercise = exercises.at(k - 1);
        state.questionText.set(k, exercise.question);
        state.solutionSteps.set(k, exercise.joinedSteps());
    }
}

void loadChosenSet(WindowHost &host, ExerciseState &state, const QuestionBank &bank)
{
    const QComboBox *combo = chosenSetBox(host);
    if (!combo)
        return;
    // Exact comparison: no trimming, no folding of case or of full-width forms.
    const int set = setNames().indexOf(combo->currentText()) + 1;
    if (set > 0)
        copyExercises(state, bank.mockSet(set));
}

void chooseSet(WindowHost &host, int set)
{
    QComboBox *combo = chosenSetBox(host);
    if (!combo)
        return;
    // The list, when opened, marks the set that the field names.
    combo->setCurrentIndex(combo->findText(setName(set)));
    combo->setCurrentText(setName(set));
}

void loadTopicQuestions(ExerciseState &state, const QuestionBank &bank, int chapter)
{
    copyExercises(state, bank.chapter(chapter));
}

void loadDemoQuestions(ExerciseState &state, const QuestionBank &bank)
{
    copyExercises(state, bank.demoTasks());
}

void openChapter(WindowHost &host, ExerciseState &state, const QuestionBank &bank, int chapter)
{
    loadTopicQuestions(state, bank, chapter);
    const QString panel = QStringLiteral("Form3");
    for (int k = int(bank.chapter(chapter).size()) + 1; k <= MaxQuestionNumber; ++k)
        if (auto *label = host.control<QLabel>(panel, numberLabelName(k)))
            label->setVisible(false);
    host.show(QStringLiteral("Form16"));
    host.unload(QStringLiteral("Form47"));
}

} // namespace Trainer
