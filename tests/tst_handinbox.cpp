#include "testmain.h"
#include "testrun.h"

#include "common/colors.h"
#include "platform/controls.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QPointer>

using namespace Trainer;

Q_DECLARE_METATYPE(TwipsRect)

namespace {

const QString HandIn = QStringLiteral("Command1");
const QString GoOn = QStringLiteral("Command2");
const QString EndExam = QStringLiteral("Command7");

qsizetype topMostCalls(TestRun &run)
{
    return run.questionWindowLoads();
}

} // namespace

class HandInBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void examEndOpensTheHandInBoxBesideTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<TwipsRect>("clientArea");
        QTest::addColumn<int>("frameTop");
        QTest::newRow("mock exam") << "Form46"
                                   << "Form50" << TwipsRect{1545, 1935, 5865, 2385} << 0;
        QTest::newRow("demo") << "Form2"
                              << "Form22" << TwipsRect{3045, 3330, 5835, 2130} << -240;
    }
    void examEndOpensTheHandInBoxBesideTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(TwipsRect, clientArea);
        QFETCH(int, frameTop);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, EndExam);
        QCOMPARE(run.shown(), (QStringList{window, box}));

        run.verifyFixedWindow(box, QStringLiteral("操作提示"), clientArea);

        auto *frame = run.host().control<QGroupBox>(box, "Frame1");
        QCOMPARE(frame->title(), QString());
        QCOMPARE(backColor(frame), storedColor(0x00FFFFFF));
        QCOMPARE(frame->pos(), TwipsRect({0, frameTop, 0, 0}).pixels().topLeft());
        const QList<std::tuple<QString, QString, TwipsRect>> controls = {
            {"Label1",
             QStringLiteral("    按“交卷”后，您将退出本考试，并且不能重新登录！"),
             {360, 360, 5175, 615}},
            {"Label2", QStringLiteral("    是否确定交卷？"), {480, 1080, 4935, 375}},
            {HandIn, QStringLiteral("交卷"), {1560, 1800, 1095, 375}},
            {GoOn, QStringLiteral("继续考试"), {3360, 1800, 975, 375}},
        };
        for (const auto &[name, caption, place] : controls) {
            QWidget *control = run.host().control<QWidget>(box, name);
            QCOMPARE(control->parentWidget(), frame);
            QCOMPARE(control->geometry(), place.pixels());
            QCOMPARE(run.caption(box, name), caption);
        }
        for (const char *label : {"Label1", "Label2"}) {
            QWidget *warning = run.host().control<QWidget>(box, label);
            QCOMPARE(warning->palette().color(QPalette::WindowText), storedColor(0x000000FF));
            QCOMPARE(backColor(warning), storedColor(0x00FFFFFF));
            QCOMPARE(warning->font().family(), QStringLiteral("楷体_GB2312"));
            QCOMPARE(warning->font().pointSizeF(), 14.25);
        }
    }

    // Each button leaves the question window loaded as it was; only the mock exam's
    // "继续考试" keeps its box, for the next "考试结束".
    void handOverKeepsTheQuestionWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("mock exam, 继续考试") << "Form46"
                                             << "Form50" << GoOn << QStringList{"Form46"};
        QTest::newRow("mock exam, 交卷") << "Form46"
                                         << "Form50" << HandIn << QStringList{"Form51"};
        QTest::newRow("demo, 继续考试") << "Form2"
                                        << "Form22" << GoOn << QStringList{"Form2"};
    }
    void handOverKeepsTheQuestionWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, "Command1(0)");
        const QPointer<QWidget> question = run.host().touch(window);
        run.click(window, EndExam);
        const QPointer<QWidget> opened = run.host().touch(box);
        run.click(box, button);
        QCOMPARE(run.shown(), shown);
        QCOMPARE(run.host().touch(window), question.data());
        QCOMPARE(run.current(), 2);
        QCOMPARE(run.text(window), run.questionText(2));

        const bool keptForLater = box == "Form50" && button == GoOn;
        QCOMPARE(run.host().isLoaded(box), keptForLater);
        if (keptForLater) {
            run.click(window, EndExam);
            QCOMPARE(run.host().touch(box), opened.data());
        }
    }

    // The time-out has unloaded the window and shown the result while the box stayed open:
    // "交卷" counts nothing again and creates the window afresh, hidden, with its load.
    void mockExamHandInAfterTheTimeOut()
    {
        TestRun run;
        run.openQuestionWindow("Form46");
        run.click("Form46", EndExam);
        run.host().unload("Form46");
        run.host().show("Form51");
        const qsizetype loads = run.questionWindowLoads();

        run.click("Form50", HandIn);
        QCOMPARE(run.shown(), QStringList{"Form51"});
        QVERIFY(run.host().isLoaded("Form46"));
        QCOMPARE(run.questionWindowLoads(), loads + 1);
        QCOMPARE(run.caption("Form51", "Label2"), QStringLiteral("1"));
    }

    void demoGoOnAfterTheTimeOutShowsAFreshDemo()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        run.click("Form2", "Command1(0)");
        run.click("Form2", EndExam);
        run.host().unload("Form2");
        run.click("Form22", GoOn);
        QCOMPARE(run.shown(), QStringList{"Form2"});
        QCOMPARE(run.current(), 1);
        QCOMPARE(run.text("Form2"), run.questionText(1));
    }

    void demoHandInEndsTheDemo()
    {
        TestRun run;
        run.openQuestionWindow("Form2");
        run.click("Form2", EndExam);
        run.click("Form22", HandIn);
        run.verifyHandOverTo("Form4", {"Form22", "Form2"});
    }
};

TRAINER_TEST_MAIN(HandInBoxTest)
#include "tst_handinbox.moc"
