#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "platform/controls.h"
#include "platform/windowhost.h"

#include <QGroupBox>

using namespace Trainer;

Q_DECLARE_METATYPE(TwipsRect)

namespace {

const QString Exit = QStringLiteral("Command1");
const QString Analysis = QStringLiteral("Command2");

// Done, marked, not done and the score, as the result window shows them.
QStringList resultOf(TestRun &run)
{
    QStringList values;
    for (const char *label : {"Label2", "Label6", "Label4", "Label8"})
        values << run.caption("Form51", label);
    return values;
}

// The mock exam, worked by its buttons: N "下一题", P "上一题", M "标识本题"; then handed in.
void workAndHandIn(TestRun &run, const QString &clicks)
{
    run.openQuestionWindow("Form46");
    for (QChar click : clicks)
        run.click("Form46", click == 'N'   ? QStringLiteral("Command1(0)")
                            : click == 'P' ? QStringLiteral("Command1(1)")
                                           : QStringLiteral("Command2"));
    run.click("Form46", "Command7");
    run.click("Form50", "Command1");
}

} // namespace

class ResultWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void resultCountsThePanel_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("only number 1 viewed") << "" << QStringList{"1", "0", "39", "2.5"};
        QTest::newRow("all 40 green") << QString(39, 'N') << QStringList{"40", "0", "0", "100"};
        QTest::newRow("39 green and 1 red")
            << QString(39, 'N') + 'M' << QStringList{"39", "1", "0", "97.5"};
        QTest::newRow("marked, then shown again") << "MNP" << QStringList{"2", "0", "38", "5"};
        QTest::newRow("14 green") << QString(13, 'N') << QStringList{"14", "0", "26", "35"};
        QTest::newRow("only a mark") << "M" << QStringList{"0", "1", "39", "0"};
        QTest::newRow("past the last question")
            << QString(42, 'N') + 'M' << QStringList{"40", "0", "0", "100"};
    }
    void resultCountsThePanel()
    {
        QFETCH(QString, clicks);
        QFETCH(QStringList, result);
        TestRun run;
        workAndHandIn(run, clicks);
        QCOMPARE(resultOf(run), result);
    }

    // Only the exact green and red count; a number opened from the panel is green there.
    void resultGoesByTheExactColour()
    {
        TestRun run;
        run.openQuestionWindow("Form46");
        run.click("Form46", "Command3");
        run.clickNumber("Form5", 9);
        setBackColor(run.numberLabel("Form5", 2), QColor(0, 0x81, 0));
        setBackColor(run.numberLabel("Form5", 3), QColor(0xFE, 0, 0));
        run.click("Form46", "Command7");
        run.click("Form50", "Command1");
        QCOMPARE(resultOf(run), (QStringList{"2", "0", "38", "5"}));
    }

    void resultIsCountedOnceWhileItStaysLoaded()
    {
        TestRun run;
        workAndHandIn(run, "N");
        setStatus(run.numberLabel("Form5", 3), QuestionStatus::Viewed);
        setStatus(run.numberLabel("Form5", 4), QuestionStatus::Marked);
        run.host().show("Form51");
        QCOMPARE(resultOf(run), (QStringList{"2", "0", "38", "5"}));

        run.host().unload("Form51");
        run.host().show("Form51");
        QCOMPARE(resultOf(run), (QStringList{"3", "1", "36", "7.5"}));
    }

    void resultWindowLooksAsDesigned()
    {
        TestRun run;
        workAndHandIn(run, "");
        run.verifyFixedWindow("Form51", QStringLiteral("样张"), {4050, 4440, 6120, 3480});
        auto *frame = run.host().control<QGroupBox>("Form51", "Frame1");
        QCOMPARE(backColor(frame), storedColor(0x00FFFFFF));

        constexpr quint32 Plain = 0xFFFFFFFF;
        const QList<std::tuple<QString, QString, TwipsRect, quint32>> controls = {
            {"Label1", "已做试题数：", {1200, 480, 1935, 375}, 0x00000000},
            {"Label2", "1", {2880, 480, 1335, 375}, 0x00008000},
            {"Label5", "标识试题数：", {1200, 960, 1935, 375}, 0x00000000},
            {"Label6", "0", {2880, 960, 1335, 375}, 0x000000FF},
            {"Label3", "未做试题数：", {1200, 1440, 1935, 375}, 0x00000000},
            {"Label4", "39", {2880, 1440, 1335, 375}, 0x00000000},
            {"Label7", "本次考试得分：", {1200, 1920, 2295, 375}, 0x00000000},
            {"Label8", "2.5", {3120, 1920, 1335, 375}, 0x00FF0000},
            {"Label9",
             "说明：凡是浏览过未做标识的试题，均认为是已做对试题，分数只供参考，真正考试时，是以做对"
             "试题计分的。",
             {480, 2400, 5055, 375},
             Plain},
            {Exit, "退出", {1200, 2880, 1095, 375}, Plain},
            {Analysis, "查看标识试题操作步骤", {2640, 2880, 2295, 375}, Plain},
        };
        for (const auto &[name, caption, place, fore] : controls) {
            QWidget *control = run.host().control<QWidget>("Form51", name);
            QCOMPARE(control->parentWidget(), frame);
            QCOMPARE(control->geometry(), place.pixels());
            QCOMPARE(run.caption("Form51", name), caption);
            if (fore == Plain)
                continue;
            QCOMPARE(control->palette().color(QPalette::WindowText), storedColor(fore));
            QCOMPARE(backColor(control), storedColor(0x00FFFFFF));
            QCOMPARE(control->font().family(), QStringLiteral("楷体_GB2312"));
            QCOMPARE(control->font().pointSizeF(), 14.25);
        }
    }

    // "退出" ends the mock exam: its window, with the clock, and its panel go.
    void exitGoesBackToTheLogin_data()
    {
        QTest::addColumn<bool>("afterTimeOut");
        QTest::newRow("after hand-in") << false;
        QTest::newRow("after the time-out") << true;
    }
    void exitGoesBackToTheLogin()
    {
        QFETCH(bool, afterTimeOut);
        TestRun run;
        workAndHandIn(run, "NN");
        if (afterTimeOut) {
            // The time-out hides and unloads the window; the result is already on screen.
            run.host().unload("Form46");
            run.host().show("Form51");
        }
        run.click("Form51", Exit);
        QCOMPARE(run.shown(), QStringList{"Form44"});
        for (const char *gone : {"Form51", "Form46", "Form5"})
            QVERIFY2(!run.host().isLoaded(gone), gone);
    }

    void analysisButtonOpensTheAnalysis()
    {
        TestRun run;
        workAndHandIn(run, "N");
        run.click("Form51", Analysis);
        run.verifyHandOverTo("Form52", {"Form51"});
        // The exam stays loaded behind the analysis, its window hidden with the clock running.
        QVERIFY(run.host().isLoaded("Form46"));
        QVERIFY(run.host().isLoaded("Form5"));
    }
};

TRAINER_TEST_MAIN(ResultWindowTest)
#include "tst_resultwindow.moc"
