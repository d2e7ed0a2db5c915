#pragma once

#include "exercise.h"

namespace Trainer {

class QuestionBank;
class WindowHost;
struct ExerciseState;

// Copies exercises 1 to N into slots 1 to N of both tables; the slots above N keep their texts.
void copyExercises(ExerciseState &state, const ExerciseList &exercises);

// Loads the mock set whose name equals the text of the set choice's combo box exactly;
// nothing when no name is equal. Reading the combo box loads the set choice if need be.
void loadChosenSet(WindowHost &host, ExerciseState &state, const QuestionBank &bank);
// Puts the name of the set into the set choice's combo box, loading the set choice if need be.
void chooseSet(WindowHost &host, int set);

void loadTopicQuestions(ExerciseState &state, const QuestionBank &bank, int chapter);
void loadDemoQuestions(ExerciseState &state, const QuestionBank &bank);

// A chapter button of the topic menu: loads the chapter, hides the key-point panel's numbers
// above the chapter's last question, shows the key-point window and unloads the menu.
void openChapter(WindowHost &host, ExerciseState &state, const QuestionBank &bank, int chapter);

} // namespace Trainer
