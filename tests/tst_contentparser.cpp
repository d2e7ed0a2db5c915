#include "bank/contentparser.h"

#include <QTest>

using namespace Trainer;

class ContentParserTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesBlocksAndSharedSteps()
    {
        const SharedSteps shared = parseSharedSteps(
            QStringLiteral("@grid\n（1）第一步。\n（2）第二步。\n"), QStringLiteral("shared"));
        const ExerciseList exercises =
            parseExercises(QStringLiteral("1.题一。\n唯一的一步。\n\n2.题二。\n@steps grid\n"),
                           QStringLiteral("set"), shared);
        QCOMPARE(exercises.size(), 2);
        QCOMPARE(exercises.at(0).question, QStringLiteral("1.题一。"));
        QCOMPARE(exercises.at(0).joinedSteps(), QStringLiteral("唯一的一步。"));
        QCOMPARE(exercises.at(1).joinedSteps(), QStringLiteral("（1）第一步。\r\n（2）第二步。"));
    }

    void rejectsMalformedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("question without steps") << "1.题一。\n\n2.题二。\n步。\n"
                                                << "line 1: an exercise without steps";
        QTest::newRow("two empty lines") << "1.题。\n步。\n\n\n2.题。\n步。\n"
                                         << "line 4: empty line";
        QTest::newRow("leading empty line") << "\n1.题。\n步。\n"
                                            << "line 1: empty line";
        QTest::newRow("trailing empty line") << "1.题。\n步。\n\n"
                                             << "ends with an empty line";
        QTest::newRow("carriage return") << "1.题。\r\n步。\r\n"
                                         << "carriage return";
        QTest::newRow("unknown shared steps") << "1.题。\n@steps nothing\n"
                                              << "line 2: no shared steps named nothing";
        QTest::newRow("empty file") << ""
                                    << "ends with an empty line";
    }
    void rejectsMalformedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, complaint);
        try {
            parseExercises(text, QStringLiteral("set9.txt"), {});
            QFAIL("no error");
        } catch (const ContentError &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("set9.txt")),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(complaint), qPrintable(error.message()));
        }
    }

    void rejectsSharedStepsWithoutName()
    {
        QVERIFY_THROWS_EXCEPTION(ContentError, parseSharedSteps(QStringLiteral("grid\n步。\n"),
                                                                QStringLiteral("shared")));
    }
};

QTEST_GUILESS_MAIN(ContentParserTest)
#include "tst_contentparser.moc"
