/*
 * Checks, with no window, that the application font draws the overview's subject table as a grid
 * of fixed columns. The tests cover the face that draws the table, that every character used is
 * one or two columns wide, and that each row is 74 columns with its bars only at columns 13 and
 * 52. A column is the advance of a hyphen in QApplication::font().
 */
#include "testmain.h"
#include "testrun.h"

#include "platform/fonts.h"
#include "platform/mainlandmarks.h"
#include "shell/overviewtexts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QSet>

using namespace Trainer;

namespace {

// The subject table: the last 38 lines of the introduction, from line 17.
QStringList subjectTable()
{
    return overviewLines(OverviewText::ExamIntro).mid(16);
}

// The bars stand after 13 and after 52 half-width characters.
constexpr int LeftBarColumn = 13;
constexpr int RightBarColumn = 52;
// Each row's full width in columns, the same figure tst_overview checks on the laid-out viewer.
constexpr int TableColumns = 74;

} // namespace

class OverviewRenderingTest : public QObject
{
    Q_OBJECT

private slots:
    // The table's characters are drawn by the Song stand-in, whose Latin letters are half as
    // wide as its Chinese characters, or by the face of its marks.
    void defaultFaceResolves()
    {
        // The lines are joined into one string so a single call reports every face drawing any of
        // its characters.
        QString table;
        for (const QString &line : subjectTable())
            table += line;
        QStringList faces = facesDrawing(QApplication::font(), table);
        // The marks face is removed in lower case, matching how faces are reported, so exactly one
        // other face must remain.
        faces.removeAll(mainlandMarksFamily().toLower());
        QCOMPARE(faces, QStringList{QStringLiteral("ar pl uming cn")});
    }

    void everyCharacterTakesOneOrTwoColumns()
    {
        const QFontMetricsF metrics(QApplication::font());
        const qreal column = metrics.horizontalAdvance(QLatin1Char('-'));
        QVERIFY(column > 0);
        QSet<QChar> characters;
        for (const QString &line : subjectTable())
            for (const QChar c : line)
                characters.insert(c);
        // Exact equality is required, so a character even slightly off one or two columns breaks
        // the grid.
        for (const QChar c : characters) {
            const qreal advance = metrics.horizontalAdvance(c);
            QVERIFY2(advance == column || advance == 2 * column,
                     qPrintable(QStringLiteral("\"%1\" is %2 px wide, a column %3 px")
                                    .arg(c)
                                    .arg(advance)
                                    .arg(column)));
        }
    }

    void subjectTableLinesUp()
    {
        const QFontMetricsF metrics(QApplication::font());
        const qreal column = metrics.horizontalAdvance(QLatin1Char('-'));
        const QStringList table = subjectTable();
        QCOMPARE(table.size(), 38);

        QSet<qreal> barPositions;
        for (int i = 0; i < table.size(); ++i) {
            const QString &line = table.at(i);
            const QString where = QStringLiteral("line %1: ").arg(17 + i);
            QVERIFY2(metrics.horizontalAdvance(line) == TableColumns * column,
                     qPrintable(where +
                                QStringLiteral("%1 px wide").arg(metrics.horizontalAdvance(line))));
            for (qsizetype at = line.indexOf(QLatin1Char('|')); at >= 0;
                 at = line.indexOf(QLatin1Char('|'), at + 1)) {
                // A bar's position is the width of the text before it: 13 half-width characters
                // put it at 13 * column.
                const qreal x = metrics.horizontalAdvance(line.left(at));
                QVERIFY2(x == LeftBarColumn * column || x == RightBarColumn * column,
                         qPrintable(where + QStringLiteral("a bar at %1 px").arg(x)));
                barPositions.insert(x);
            }
        }
        // Comparing the set proves both bar positions occur at least once and no third one does.
        QCOMPARE(barPositions, (QSet<qreal>{LeftBarColumn * column, RightBarColumn * column}));
    }
};

TRAINER_TEST_MAIN(OverviewRenderingTest)
#include "tst_overviewrendering.moc"
