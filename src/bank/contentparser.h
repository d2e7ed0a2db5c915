#pragma once

#include "exercise.h"

#include <QHash>

#include <stdexcept>

namespace Trainer {

class ContentError : public std::runtime_error
{
public:
    explicit ContentError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Steps texts written once and used by several exercises, by name.
using SharedSteps = QHash<QString, QStringList>;

// Exercise files: UTF-8 text, one block per exercise, blocks separated by one empty line.
// A block's first line is the question text and each further line one step line; a block
// whose only step line is "@steps NAME" takes the shared steps text of that name.
ExerciseList parseExercises(const QString &text, const QString &source, const SharedSteps &shared);

// The shared steps file: blocks as above whose first line is "@NAME".
SharedSteps parseSharedSteps(const QString &text, const QString &source);

} // namespace Trainer
