#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace Trainer {

// The four information texts of the exam overview, in the order of its buttons.
enum class OverviewText
{
    ExamIntro,
    ExamContent,
    StudyMethod,
    ExamTips
};

inline constexpr std::array<OverviewText, 4> OverviewTexts = {
    OverviewText::ExamIntro, OverviewText::ExamContent, OverviewText::StudyMethod,
    OverviewText::ExamTips};

// The lines of a text as compiled into the program, all four parsed on the first call. Throws
// ContentError when a resource is missing or malformed.
QStringList overviewLines(OverviewText text);

// The lines of an overview text file: UTF-8, one text line per file line, and one newline
// after the last line. Blanks are data and kept as they stand. Throws ContentError when the
// file is missing, is not UTF-8, lacks that last newline or holds a carriage return or a tab.
QStringList readOverviewFile(const QString &path);
QStringList parseOverviewText(const QByteArray &bytes, const QString &source);

// A text as the viewer shows it: CR LF between two lines and none after the last.
QString joinOverviewLines(const QStringList &lines);

} // namespace Trainer
