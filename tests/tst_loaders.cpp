#include "testmain.h"
#include "testrun.h"

#include "bank/loaders.h"
#include "common/setnames.h"
#include "platform/windowhost.h"

#include <QComboBox>

using namespace Trainer;

namespace {

void chooseSet(TestRun &run, const QString &text)
{
    run.host().control<QComboBox>("Form10", "Combo1")->setCurrentText(text);
}

void practise(TestRun &run, const QString &text)
{
    run.host().show("Form10");
    chooseSet(run, text);
    run.click("Form10", "Command2");
}

bool tablesHold(TestRun &run, const ExerciseList &exercises, int from = 1)
{
    for (int k = from; k <= exercises.size(); ++k)
        if (run.questionText(k) != exercises.at(k - 1).question ||
            run.solutionSteps(k) != exercises.at(k - 1).joinedSteps())
            return false;
    return true;
}

const ExerciseList &set(int number)
{
    return TestRun::builtInBank().mockSet(number);
}

} // namespace

class LoadersTest : public QObject
{
    Q_OBJECT

private slots:
    void practiceLoadsTheSetWhoseNameIsTypedExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expectedSet");
        QTest::newRow("set 3") << setName(3) << 3;
        QTest::newRow("set 8") << setName(8) << 8;
        QTest::newRow("trailing blank") << setName(3) + " " << 0;
        QTest::newRow("leading blank") << " " + setName(3) << 0;
        QTest::newRow("full-width digit") << QStringLiteral("全真模拟第３套试题") << 0;
        QTest::newRow("set 9") << QStringLiteral("全真模拟第9套试题") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("blanks") << QStringLiteral("     ") << 0;
        QTest::newRow("very long") << setName(1).repeated(2000) << 0;
    }
    void practiceLoadsTheSetWhoseNameIsTypedExactly()
    {
        QFETCH(QString, typed);
        QFETCH(int, expectedSet);
        TestRun run;
        practise(run, typed);

        QVERIFY(run.host().isShown("Form48"));
        QCOMPARE(run.current(), 1);
        QCOMPARE(run.status("Form49", 1), QuestionStatus::Viewed);
        for (int k = 2; k <= SetSize; ++k)
            QCOMPARE(run.status("Form49", k), QuestionStatus::NotViewed);
        if (expectedSet) {
            QVERIFY(tablesHold(run, set(expectedSet)));
            QCOMPARE(run.text("Form48"), set(expectedSet).first().question);
        } else {
            for (int k = 1; k <= MaxQuestionNumber; ++k)
                QVERIFY(run.questionText(k).isEmpty() && run.solutionSteps(k).isEmpty());
            QCOMPARE(run.text("Form48"), QString());
        }
    }

    void unknownNameKeepsWhatAnEarlierRunLoaded()
    {
        TestRun run;
        practise(run, setName(5));
        run.click("Form48", "Command4");
        chooseSet(run, QStringLiteral("我的试题"));
        run.click("Form10", "Command2");
        QCOMPARE(run.text("Form48"), set(5).first().question);
        QVERIFY(tablesHold(run, set(5)));
    }

    void secondRunReplacesEverySlot()
    {
        TestRun run;
        practise(run, setName(3));
        run.click("Form48", "Command4");
        chooseSet(run, setName(5));
        run.click("Form10", "Command2");
        QVERIFY(tablesHold(run, set(5)));
    }

    void chapterOneLeavesTheSlotsAboveItsLastQuestion()
    {
        TestRun run;
        practise(run, setName(5));
        run.click("Form48", "Command4");
        openChapter(run.host(), run.state(), TestRun::builtInBank(), 1);

        const ExerciseList &chapter = TestRun::builtInBank().chapter(1);
        QCOMPARE(chapter.size(), TopicQuestionCount);
        QVERIFY(tablesHold(run, chapter));
        for (int k = 37; k <= 40; ++k)
            QCOMPARE(run.questionText(k), set(5).at(k - 1).question);
        for (int k = 41; k <= MaxQuestionNumber; ++k)
            QVERIFY(run.questionText(k).isEmpty());
        for (int k = 1; k <= MaxQuestionNumber; ++k)
            QCOMPARE(run.numberLabel("Form3", k)->isHidden(), k > 36);
        QVERIFY(run.host().isShown("Form16"));
        QCOMPARE(run.text("Form16"), chapter.first().question);
        QCOMPARE(run.status("Form3", 1), QuestionStatus::Viewed);
    }

    void chapterOneOnAFreshRunLeavesTheUpperSlotsEmpty()
    {
        TestRun run;
        openChapter(run.host(), run.state(), TestRun::builtInBank(), 1);
        for (int k = 37; k <= MaxQuestionNumber; ++k)
            QVERIFY(run.questionText(k).isEmpty() && run.solutionSteps(k).isEmpty());
    }

    void everyChapterHidesTheNumbersAboveItsSize()
    {
        for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
            TestRun run;
            openChapter(run.host(), run.state(), TestRun::builtInBank(), chapter);
            const int size = TestRun::builtInBank().chapter(chapter).size();
            for (int k = 1; k <= MaxQuestionNumber; ++k)
                QCOMPARE(run.numberLabel("Form3", k)->isHidden(), k > size);
        }
    }

    void fullChapterHidesNoNumber()
    {
        const QuestionBank bank = fixtureBank({50});
        TestRun run(bank);
        openChapter(run.host(), run.state(), bank, 1);
        QCOMPARE(run.questionText(50), QStringLiteral("50.chapter1 question"));
        for (int k = 1; k <= MaxQuestionNumber; ++k)
            QVERIFY(!run.numberLabel("Form3", k)->isHidden());
    }

    void demoLoadsItsTasksAndColoursNothing()
    {
        TestRun run;
        run.host().show("Form2");
        QVERIFY(tablesHold(run, TestRun::builtInBank().demoTasks()));
        QCOMPARE(run.text("Form2"), QStringLiteral("1.重新启动Windows XP。"));
        QVERIFY(!run.host().isLoaded("Form30"));
        QCOMPARE(run.questionText(6), QString());
    }

    void mockExamWithoutSetChoiceLoadsSetOne()
    {
        TestRun run;
        run.host().show("Form46");
        QVERIFY(tablesHold(run, set(1)));
        QVERIFY(run.host().isLoaded("Form10"));
        QVERIFY(!run.host().isShown("Form10"));
        QCOMPARE(run.host().control<QComboBox>("Form10", "Combo1")->currentText(), setName(1));
        QCOMPARE(run.status("Form5", 1), QuestionStatus::Viewed);
    }

    void showingAHiddenLoadedWindowLoadsNothing()
    {
        TestRun run;
        run.host().show("Form46");
        run.click("Form46", "Command1(0)");
        run.click("Form46", "Command3");
        practise(run, setName(4));
        run.host().show("Form46");
        QCOMPARE(run.current(), 1); // the practice load set it; the mock exam did not reload
        QVERIFY(tablesHold(run, set(4)));
        QCOMPARE(run.text("Form46"), set(1).at(1).question);
    }
};

TRAINER_TEST_MAIN(LoadersTest)
#include "tst_loaders.moc"
