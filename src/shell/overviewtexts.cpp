#include "overviewtexts.h"

#include "bank/contentparser.h"

#include <QFile>
#include <QStringDecoder>

namespace Trainer {

namespace {

QString resourcePath(OverviewText text)
{
    switch (text) {
    case OverviewText::ExamIntro:
        return QStringLiteral(":/shell/exam-intro.txt");
    case OverviewText::ExamContent:
        return QStringLiteral(":/shell/exam-content.txt");
    case OverviewText::StudyMethod:
        return QStringLiteral(":/shell/study-method.txt");
    case OverviewText::ExamTips:
        return QStringLiteral(":/shell/exam-tips.txt");
    }
    Q_UNREACHABLE();
}

[[noreturn]] void fail(const QString &source, const QString &what)
{
    throw ContentError(QStringLiteral("%1: %2").arg(source, what));
}

} // namespace

QStringList overviewLines(OverviewText text)
{
    // Parsed once, at the program's start; the compiled-in texts never change during a run.
    static const std::array<QStringList, OverviewTexts.size()> parsed = [] {
        std::array<QStringList, OverviewTexts.size()> lines;
        for (std::size_t i = 0; i < OverviewTexts.size(); ++i)
            lines.at(i) = readOverviewFile(resourcePath(OverviewTexts.at(i)));
        return lines;
    }();
    return parsed.at(static_cast<std::size_t>(text));
}

QStringList readOverviewFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, QStringLiteral("missing from the program"));
    return parseOverviewText(file.readAll(), path);
}

QStringList parseOverviewText(const QByteArray &bytes, const QString &source)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        fail(source, QStringLiteral("not valid UTF-8"));
    if (!text.endsWith(QLatin1Char('\n')))
        fail(source, QStringLiteral("the text must end with a newline after its last line"));

    QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A CR would put a line break of its own inside a line; a tab has no fixed width, so
        // the subject table would no longer line up.
        if (lines.at(i).contains(QLatin1Char('\r')))
            fail(source, QStringLiteral("line %1: carriage return").arg(i + 1));
        if (lines.at(i).contains(QLatin1Char('\t')))
            fail(source, QStringLiteral("line %1: tab").arg(i + 1));
    }
    return lines;
}

QString joinOverviewLines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace Trainer
