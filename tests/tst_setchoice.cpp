#include "testmain.h"
#include "testrun.h"

#include "common/setnames.h"
#include "platform/windowhost.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Trainer;

class SetChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void loadOffersTheEightSetsAndChoosesTheFirst()
    {
        TestRun run;
        run.host().show("Form10");
        auto *combo = run.host().control<QComboBox>("Form10", "Combo1");
        QVERIFY(combo->isEditable());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, setNames());
        QCOMPARE(combo->currentText(), QStringLiteral("全真模拟第1套试题"));
        QCOMPARE(run.caption("Form10", "Frame3"), QStringLiteral("请选择练习试题"));
        QCOMPARE(run.caption("Form10", "Label3"), QStringLiteral("模拟"));
        QCOMPARE(run.caption("Form10", "Label4"), QStringLiteral("考试"));
        QCOMPARE(run.host().touch("Form10")->windowTitle(),
                 QStringLiteral("全国专业技术人员计算机应用能力考试练习系统"));
    }

    void confirmOpensPracticeAndKeepsTheChoiceLoaded()
    {
        TestRun run;
        run.host().show("Form10");
        run.host().control<QComboBox>("Form10", "Combo1")->setCurrentIndex(6);
        run.click("Form10", "Command2");
        QCOMPARE(run.shown(), QStringList{"Form48"});
        QVERIFY(run.host().isLoaded("Form10"));
        QCOMPARE(run.text("Form48"), run.builtInBank().mockSet(7).first().question);
    }

    void typedTextIsKeptAsTyped()
    {
        TestRun run;
        run.host().show("Form10");
        auto *combo = run.host().control<QComboBox>("Form10", "Combo1");
        QTest::keyClicks(combo->lineEdit(), "x");
        run.click("Form10", "Command2");
        QCOMPARE(combo->currentText(), setName(1) + "x");
        QCOMPARE(combo->count(), SetCount);
        QCOMPARE(run.text("Form48"), QString());
    }
};

TRAINER_TEST_MAIN(SetChoiceTest)
#include "tst_setchoice.moc"
