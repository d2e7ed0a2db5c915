#include "testmain.h"
#include "testrun.h"

#include "common/constants.h"
#include "common/setnames.h"
#include "platform/windowhost.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

using namespace Trainer;

namespace {

const QString Next = QStringLiteral("Command1(0)");
const QString Previous = QStringLiteral("Command1(1)");
const QString Mark = QStringLiteral("Command2");

const QString PracticeDescription =
    QStringLiteral("选择一套试题，直接进入做题界面，不作时间限制，可随时查看试题操作步骤。");
const QString ExamDescription =
    QStringLiteral("完全模拟考试，以考试方式登录，随机抽取一套试题，有时间限制，交卷后可查看所标识"
                   "试题操作步骤。");

QComboBox *setCombo(TestRun &run)
{
    return run.host().control<QComboBox>("Form10", "Combo1");
}

QRadioButton *option(TestRun &run, int index)
{
    return run.host().control<QRadioButton>("Form43", QStringLiteral("Option1(%1)").arg(index));
}

// From a fresh start through the enter button and "模拟考试" to the mode choice.
void reachModeChoice(TestRun &run)
{
    run.start();
    run.click("Form1", "Command4");
    run.click("Form59", "Command2");
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void startShowsTheStartWindowAlone()
    {
        TestRun run;
        run.start();
        QCOMPARE(run.loaded(), QStringList{"Form1"});
        QCOMPARE(run.shown(), QStringList{"Form1"});
        QCOMPARE(run.caption("Form1", "Command4"), QStringLiteral("进入系统"));
        QCOMPARE(run.host().touch("Form1")->windowTitle(),
                 QStringLiteral("全国专业技术人员计算机应用能力考试_PowerPoint 2003 中文演示文稿"));
    }

    void practiceBySetAndBackToTheMenu()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        QCOMPARE(run.loaded(), QStringList{"Form59"});
        QCOMPARE(run.shown(), QStringList{"Form59"});

        run.click("Form59", "Command2");
        QCOMPARE(run.shown(), QStringList{"Form43"});
        QVERIFY(!run.host().isLoaded("Form59"));

        run.click("Form43", "Command4");
        QCOMPARE(run.shown(), QStringList{"Form10"});
        QVERIFY(run.host().isLoaded("Form43"));
        QCOMPARE(setCombo(run)->currentText(), setName(1));
        QCOMPARE(run.caption("Form10", "Frame3"), QStringLiteral("共8套训练题"));
        QCOMPARE(run.caption("Form10", "Label3"), QStringLiteral("上机"));
        QCOMPARE(run.caption("Form10", "Label4"), QStringLiteral("训练"));

        setCombo(run)->setCurrentIndex(2);
        run.click("Form10", "Command2");
        QCOMPARE(run.shown(), QStringList{"Form48"});
        QCOMPARE(run.text("Form48"), run.builtInBank().mockSet(3).first().question);

        run.click("Form48", "Command4");
        QCOMPARE(run.shown(), QStringList{"Form10"});
        QCOMPARE(setCombo(run)->currentText(), setName(3));

        run.click("Form10", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form43"});
        QVERIFY(!run.host().isLoaded("Form10"));

        run.click("Form43", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form59"});
        QVERIFY(!run.host().isLoaded("Form43"));
        QVERIFY(!run.host().isLoaded("Form48"));
    }

    void keyPointChapterOneAndBackToTheMenu()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        run.click("Form59", "Command4");
        QCOMPARE(run.shown(), QStringList{"Form47"});
        QVERIFY(!run.host().isLoaded("Form59"));

        run.click("Form47", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form16"});
        QVERIFY(!run.host().isLoaded("Form47"));
        QCOMPARE(run.text("Form16"), run.builtInBank().chapter(1).first().question);

        run.click("Form16", "Command4");
        QCOMPARE(run.shown(), QStringList{"Form47"});

        run.click("Form47", "Command7");
        QCOMPARE(run.shown(), QStringList{"Form59"});
        QVERIFY(!run.host().isLoaded("Form47"));
        QVERIFY(!run.host().isLoaded("Form16"));
    }

    // The overview only hides the menu, so its "返回" brings back the same menu.
    void overviewAndBackBringsBackTheSameMenu()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        const QPointer<QWidget> menu = run.host().touch("Form59");
        run.click("Form59", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form4"});
        QCOMPARE(run.loaded(), (QStringList{"Form4", "Form59"}));

        run.click("Form4", "Command2");
        TestRun::flushDeletes();
        QVERIFY(menu);
        QCOMPARE(run.host().touch("Form59"), menu.data());
        QCOMPARE(run.shown(), QStringList{"Form59"});
        QCOMPARE(run.loaded(), QStringList{"Form59"});
    }

    // The exam-environment demo as a candidate walks it from the overview and back.
    void demoFromTheOverviewBackToANewOverview()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        run.click("Form59", "Command1");
        const QPointer<QWidget> overview = run.host().touch("Form4");
        run.click("Form4", "Command6");
        QCOMPARE(run.shown(), QStringList{"Form12"});
        QVERIFY(!run.host().isLoaded("Form4"));

        QTest::keyClicks(run.host().control<QLineEdit>("Form12", "Text1"), "11");
        run.click("Form12", "Image2");
        QCOMPARE(run.shown(), QStringList{"Form14"});
        run.fireTimer("Form14");
        QCOMPARE(run.shown(), QStringList{"Form2"});
        QVERIFY(!run.host().isLoaded("Form14"));
        QCOMPARE(run.text("Form2"), QStringLiteral("1.重新启动Windows XP。"));

        run.click("Form2", Next, 2);
        QCOMPARE(run.text("Form2"), run.questionText(3));
        run.click("Form2", "Command3");
        run.clickNumber("Form30", 6);
        QCOMPARE(run.shown(), QStringList{"Form2"});
        QVERIFY(run.text("Form2").startsWith(QStringLiteral("本模拟考试环境只提供了5道试题")));
        QCOMPARE(run.current(), 3);

        run.click("Form2", "Command5");
        QCOMPARE(run.shown(), QStringList{"Form21"});
        run.click("Form21", "Image2");
        QCOMPARE(run.shown(), QStringList{"Form2"});

        run.click("Form2", "Command7");
        QCOMPARE(run.shown(), (QStringList{"Form2", "Form22"}));
        run.click("Form22", "Command2");
        QCOMPARE(run.shown(), QStringList{"Form2"});
        QVERIFY(!run.host().isLoaded("Form22"));
        run.click("Form2", "Command7");
        run.click("Form22", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form4"});
        for (const char *gone : {"Form2", "Form22", "Form21"})
            QVERIFY2(!run.host().isLoaded(gone), gone);
        TestRun::flushDeletes();
        QVERIFY(!overview);
        QCOMPARE(run.loaded(), (QStringList{"Form30", "Form31", "Form4", "Form59"}));
    }

    void menuExitThenEnterBringsBackTheSameMenu()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        const QPointer<QWidget> menu = run.host().touch("Form59");

        run.click("Form59", "Command7");
        QCOMPARE(run.shown(), QStringList{"Form1"});
        QCOMPARE(run.loaded(), (QStringList{"Form1", "Form59"}));

        run.click("Form1", "Command4");
        TestRun::flushDeletes();
        QVERIFY(menu);
        QCOMPARE(run.host().touch("Form59"), menu.data());
        QCOMPARE(run.shown(), QStringList{"Form59"});
        QCOMPARE(run.loaded(), QStringList{"Form59"});
    }

    void startExitShowsTheExitWindowAlone()
    {
        TestRun run;
        run.start();
        run.click("Form1", "Command3");
        QCOMPARE(run.shown(), QStringList{"Form6"});
        QCOMPARE(run.loaded(), (QStringList{"Form1", "Form6"}));
    }

    void exitWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("round button, right after start") << false << false;
        QTest::newRow("close button, right after start") << false << true;
        QTest::newRow("round button, menu left hidden") << true << false;
        QTest::newRow("close button, menu left hidden") << true << true;
    }

    void exitWindowEndsTheProgram()
    {
        QFETCH(bool, throughMenu);
        QFETCH(bool, byCloseButton);
        TestRun run;
        run.start();
        if (throughMenu) {
            run.click("Form1", "Command4");
            run.click("Form59", "Command7");
        }
        run.click("Form1", "Command3");
        QCOMPARE(run.loaded().contains("Form59"), throughMenu);

        // A timer still running in a hidden window, as an exam clock would be.
        const QString hidden = throughMenu ? "Form59" : "Form1";
        const QPointer<QTimer> clock = new QTimer(run.host().touch(hidden));
        clock->start(60'000);
        QVERIFY(!run.host().isShown(hidden));

        if (byCloseButton)
            run.host().touch("Form6")->close();
        else
            run.click("Form6", "Image4");

        QVERIFY(run.host().hasEnded());
        QVERIFY(run.desktop().quitRequested());
        QVERIFY(run.loaded().isEmpty());
        QVERIFY(clock && !clock->isActive());
        TestRun::flushDeletes();
        QVERIFY(!clock);
    }

    void newModeChoiceSelectsPractice()
    {
        TestRun run;
        reachModeChoice(run);
        QVERIFY(option(run, 0)->isChecked());
        QVERIFY(!option(run, 1)->isChecked());
        QCOMPARE(run.caption("Form43", "Label2"), PracticeDescription);
    }

    void optionClickWritesItsDescription()
    {
        TestRun run;
        reachModeChoice(run);
        run.click("Form43", "Option1(1)");
        QVERIFY(option(run, 1)->isChecked());
        QCOMPARE(run.caption("Form43", "Label2"), ExamDescription);
        run.click("Form43", "Option1(0)");
        QVERIFY(option(run, 0)->isChecked());
        QCOMPARE(run.caption("Form43", "Label2"), PracticeDescription);
    }

    void examBranchShowsTheLoginAndLeavesTheSetChoiceLoadedWithSetOne()
    {
        TestRun run;
        reachModeChoice(run);
        run.click("Form43", "Option1(1)");
        run.click("Form43", "Command4");

        QCOMPARE(run.shown(), QStringList{"Form44"});
        QVERIFY(run.host().isLoaded("Form43"));
        QVERIFY(run.host().isLoaded("Form10"));
        QCOMPARE(setCombo(run)->currentText(), setName(1));
        QCOMPARE(setCombo(run)->count(), SetCount);
        QCOMPARE(run.caption("Form10", "Label3"), QStringLiteral("上机"));
        QCOMPARE(run.caption("Form10", "Label4"), QStringLiteral("考试"));
        QCOMPARE(run.caption("Form10", "Frame3"), QStringLiteral("请选择练习试题"));
    }

    void modeChoiceRemembersTheExamMode()
    {
        TestRun run;
        reachModeChoice(run);
        const QPointer<QWidget> modeChoice = run.host().touch("Form43");
        run.click("Form43", "Option1(1)");
        run.click("Form43", "Command4");

        run.click("Form44", "Image3");
        QCOMPARE(run.shown(), QStringList{"Form43"});
        QVERIFY(!run.host().isLoaded("Form44"));
        QCOMPARE(run.host().touch("Form43"), modeChoice.data());
        QVERIFY(option(run, 1)->isChecked());
        QCOMPARE(run.caption("Form43", "Label2"), ExamDescription);

        // Then practice: the set choice loaded by the exam branch is not filled again.
        run.click("Form43", "Option1(0)");
        run.click("Form43", "Command4");
        QCOMPARE(run.shown(), QStringList{"Form10"});
        QCOMPARE(setCombo(run)->count(), SetCount);
        QCOMPARE(setCombo(run)->currentText(), setName(1));
        QCOMPARE(run.caption("Form10", "Frame3"), QStringLiteral("共8套训练题"));
        QCOMPARE(run.caption("Form10", "Label4"), QStringLiteral("训练"));
    }

    // The mock exam as a candidate walks it, after practising another set.
    void mockExamFromTheModeChoiceBackToTheLogin()
    {
        TestRun run;
        reachModeChoice(run);
        run.click("Form43", "Command4");
        setCombo(run)->setCurrentIndex(2);
        run.click("Form10", "Command2");
        run.click("Form48", "Command4");
        run.click("Form10", "Command1");
        QCOMPARE(run.questionText(1), run.builtInBank().mockSet(3).first().question);

        run.click("Form43", "Option1(1)");
        run.click("Form43", "Command4");
        QCOMPARE(run.shown(), QStringList{"Form44"});
        run.click("Form44", "Image2");
        QCOMPARE(run.shown(), QStringList{"Form45"});
        QVERIFY(!run.host().isLoaded("Form44"));
        run.fireTimer("Form45");
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QVERIFY(!run.host().isLoaded("Form45"));
        QCOMPARE(run.current(), 1);
        QCOMPARE(run.text("Form46"), run.builtInBank().mockSet(1).first().question);
        QCOMPARE(run.questionText(40), run.builtInBank().mockSet(1).last().question);

        run.click("Form46", "Command5");
        QCOMPARE(run.shown(), QStringList{"Form53"});
        run.click("Form53", "Image2");
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QVERIFY(!run.host().isLoaded("Form53"));

        // 1 to 4 viewed, 4 marked and viewed again, 5 marked.
        run.click("Form46", Next, 3);
        run.click("Form46", Mark);
        run.click("Form46", Next);
        run.click("Form46", Mark);
        run.click("Form46", Previous);
        QCOMPARE(run.text("Form46"), run.builtInBank().mockSet(1).at(3).question);

        run.click("Form46", "Command7");
        QCOMPARE(run.shown(), (QStringList{"Form46", "Form50"}));
        run.click("Form50", "Command2");
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QVERIFY(run.host().isLoaded("Form50"));
        run.click("Form46", "Command7");
        run.click("Form50", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form51"});
        QVERIFY(!run.host().isLoaded("Form50"));
        QVERIFY(run.host().isLoaded("Form46"));
        QCOMPARE(run.caption("Form51", "Label2"), QStringLiteral("4"));
        QCOMPARE(run.caption("Form51", "Label6"), QStringLiteral("1"));
        QCOMPARE(run.caption("Form51", "Label4"), QStringLiteral("35"));
        QCOMPARE(run.caption("Form51", "Label8"), QStringLiteral("10"));

        run.click("Form51", "Command1");
        QCOMPARE(run.shown(), QStringList{"Form44"});
        for (const char *gone : {"Form51", "Form46", "Form5"})
            QVERIFY2(!run.host().isLoaded(gone), gone);
    }

    void setChoiceBackThenConfirmStartsAgainWithSetOne()
    {
        TestRun run;
        reachModeChoice(run);
        run.click("Form43", "Command4");
        setCombo(run)->setCurrentIndex(2);
        run.click("Form10", "Command1");
        run.click("Form43", "Command4");
        QCOMPARE(setCombo(run)->currentText(), setName(1));
    }

    void typedSetNameThatMatchesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("trailing blank") << QStringLiteral("全真模拟第3套试题 ");
        QTest::newRow("full-width digit") << QStringLiteral("全真模拟第３套试题");
        QTest::newRow("own words") << QStringLiteral("第三套");
    }

    void typedSetNameThatMatchesNothing()
    {
        QFETCH(QString, typed);
        TestRun run;
        reachModeChoice(run);
        run.click("Form43", "Command4");
        QLineEdit *field = setCombo(run)->lineEdit();
        field->selectAll();
        field->insert(typed);
        run.click("Form10", "Command2");

        QCOMPARE(run.shown(), QStringList{"Form48"});
        QCOMPARE(run.text("Form48"), QString());
        QCOMPARE(run.status("Form49", 1), QuestionStatus::Viewed);
        QCOMPARE(setCombo(run)->currentText(), typed);
    }

    void chapterButtonOpensItsChapter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << "Command1" << 1 << QStringLiteral("PowerPoint 2003基本操作");
        QTest::newRow("2") << "Command2" << 2 << QStringLiteral("编辑幻灯片");
        QTest::newRow("3") << "Command3" << 3 << QStringLiteral("设置幻灯片版式");
        QTest::newRow("4") << "Command4" << 4 << QStringLiteral("绘制和编辑图形");
        QTest::newRow("5") << "Command9" << 5 << QStringLiteral("插入及编辑表格和图表");
        QTest::newRow("6") << "Command5" << 6 << QStringLiteral("插入和编辑其他对象");
        QTest::newRow("7") << "Command6" << 7 << QStringLiteral("放映、打印和打包演示文稿");
        QTest::newRow("8") << "Command8" << 8 << QStringLiteral("PowerPoint的协同工作");
    }

    void chapterButtonOpensItsChapter()
    {
        QFETCH(QString, button);
        QFETCH(int, chapter);
        QFETCH(QString, caption);
        TestRun run;
        run.start();
        run.click("Form1", "Command4");
        run.click("Form59", "Command4");
        QCOMPARE(run.caption("Form47", button), caption);
        run.click("Form47", button);

        const ExerciseList &exercises = run.builtInBank().chapter(chapter);
        QCOMPARE(run.shown(), QStringList{"Form16"});
        QVERIFY(!run.host().isLoaded("Form47"));
        QCOMPARE(run.text("Form16"), exercises.first().question);
        QCOMPARE(run.questionText(int(exercises.size())), exercises.last().question);
        for (int number = 1; number <= MaxQuestionNumber; ++number)
            QCOMPARE(run.numberLabel("Form3", number)->isHidden(), number > exercises.size());
    }
};

TRAINER_TEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
