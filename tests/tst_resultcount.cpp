#include "exercise/resultcount.h"

#include <QTest>

using namespace Trainer;

class ResultCountTest : public QObject
{
    Q_OBJECT

private slots:
    void countsEachStatus_data()
    {
        QTest::addColumn<int>("viewed");
        QTest::addColumn<int>("marked");
        QTest::addColumn<double>("score");
        QTest::newRow("only number 1 viewed") << 1 << 0 << 2.5;
        QTest::newRow("all viewed") << 40 << 0 << 100.0;
        QTest::newRow("39 viewed, 1 marked") << 39 << 1 << 97.5;
        QTest::newRow("all marked") << 0 << 40 << 0.0;
        QTest::newRow("nothing") << 0 << 0 << 0.0;
    }
    void countsEachStatus()
    {
        QFETCH(int, viewed);
        QFETCH(int, marked);
        QFETCH(double, score);
        // Mixed, so that the order of the numbers plays no part.
        QList<QuestionStatus> statuses(40, QuestionStatus::NotViewed);
        for (int k = 0; k < viewed; ++k)
            statuses[(k * 7) % 40] = QuestionStatus::Viewed;
        for (int k = 0; k < marked; ++k)
            statuses[statuses.indexOf(QuestionStatus::NotViewed)] = QuestionStatus::Marked;
        const ResultCount count = ResultCount::of(statuses);
        QCOMPARE(count.done, viewed);
        QCOMPARE(count.marked, marked);
        QCOMPARE(count.notDone, 40 - viewed - marked);
        QCOMPARE(count.score(), score);
    }

    void scoreTextIsTheShortestDecimal_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("97.5") << 97.5 << "97.5";
        QTest::newRow("35") << 35.0 << "35";
        QTest::newRow("2.5") << 2.5 << "2.5";
        QTest::newRow("0") << 0.0 << "0";
    }
    void scoreTextIsTheShortestDecimal()
    {
        QFETCH(double, score);
        QFETCH(QString, text);
        QCOMPARE(shortestDecimal(score), text);
    }

    // Every score the exam can give: a whole number, or one decimal 5; never an exponent.
    void everyScoreReadsPlainly()
    {
        for (int done = 0; done <= 40; ++done) {
            const QString expected = done % 2 == 0 ? QString::number(done / 2 * 5)
                                                   : QStringLiteral("%1.5").arg(done / 2 * 5 + 2);
            QCOMPARE(shortestDecimal(ResultCount{done, 0, 40 - done}.score()), expected);
        }
    }
};

QTEST_GUILESS_MAIN(ResultCountTest)
#include "tst_resultcount.moc"
