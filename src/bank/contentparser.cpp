#include "contentparser.h"

namespace Trainer {

namespace {

const QString StepsReference = QStringLiteral("@steps ");

struct Block
{
    int firstLine;
    QStringList lines;
};

[[noreturn]] void fail(const QString &source, int line, const QString &what)
{
    throw ContentError(QStringLiteral("%1, line %2: %3").arg(source).arg(line).arg(what));
}

QList<Block> splitBlocks(const QString &text, const QString &source)
{
    if (text.contains(QLatin1Char('\r')))
        fail(source, 1, QStringLiteral("carriage return in the text"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();

    QList<Block> blocks;
    Block current{1, {}};
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        if (!lines.at(i).isEmpty()) {
            if (current.lines.isEmpty())
                current.firstLine = lineNumber;
            current.lines << lines.at(i);
            continue;
        }
        if (current.lines.isEmpty())
            fail(source, lineNumber, QStringLiteral("empty line where an exercise should begin"));
        blocks << current;
        current.lines.clear();
    }
    if (current.lines.isEmpty())
        fail(source, lines.size(), QStringLiteral("the text ends with an empty line"));
    blocks << current;
    return blocks;
}

} // namespace

ContentError::ContentError(const QString &message) : std::runtime_error(message.toStdString()) {}

ExerciseList parseExercises(const QString &text, const QString &source, const SharedSteps &shared)
{
    ExerciseList exercises;
    for (const Block &block : splitBlocks(text, source)) {
        if (block.lines.size() < 2)
            fail(source, block.firstLine, QStringLiteral("an exercise without steps"));
        Exercise exercise{block.lines.first(), block.lines.mid(1)};
        if (exercise.steps.size() == 1 && exercise.steps.first().startsWith(StepsReference)) {
            const QString name = exercise.steps.first().mid(StepsReference.size());
            const auto found = shared.constFind(name);
            if (found == shared.constEnd())
                fail(source, block.firstLine + 1, QStringLiteral("no shared steps named ") + name);
            exercise.steps = *found;
        }
        exercises << exercise;
    }
    return exercises;
}

SharedSteps parseSharedSteps(const QString &text, const QString &source)
{
    SharedSteps shared;
    for (const Block &block : splitBlocks(text, source)) {
        const QString &head = block.lines.first();
        if (!head.startsWith(QLatin1Char('@')) || head.size() < 2 || block.lines.size() < 2)
            fail(source, block.firstLine, QStringLiteral("expected \"@name\" and its step lines"));
        shared.insert(head.mid(1), block.lines.mid(1));
    }
    return shared;
}

} // namespace Trainer
