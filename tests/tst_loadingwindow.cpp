#include "testmain.h"
#include "testrun.h"

#include "common/constants.h"
#include "common/setnames.h"
#include "platform/controls.h"
#include "platform/windowhost.h"

#include <QComboBox>
#include <QPointer>
#include <QRegion>
#include <QTimer>

using namespace Trainer;

namespace {

const QString Next = QStringLiteral("Command1(0)");
const QString Mark = QStringLiteral("Command2");

QComboBox *setCombo(TestRun &run)
{
    return run.host().control<QComboBox>("Form10", "Combo1");
}

qsizetype topMostCalls(TestRun &run)
{
    return run.questionWindowLoads();
}

} // namespace

class LoadingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void loadingScreensAreFramelessPicturesWithARunningTimer_data()
    {
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("mock exam") << "Form45" << QSize(12045, 9060) << QSize(12030, 9030);
        QTest::newRow("demo") << "Form14" << QSize(11970, 8940) << QSize(11925, 9045);
    }
    void loadingScreensAreFramelessPicturesWithARunningTimer()
    {
        QFETCH(QString, loading);
        QFETCH(QSize, clientSize);
        QFETCH(QSize, pictureSize);
        TestRun run;
        run.host().show(loading);
        QWidget *window = run.host().touch(loading);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->geometry(),
                 (TwipsRect{1200, 1200, clientSize.width(), clientSize.height()}.pixels()));
        QCOMPARE(run.host().control<QWidget>(loading, "Image1")->geometry(),
                 (TwipsRect{0, 0, pictureSize.width(), pictureSize.height()}.pixels()));
        auto *timer = window->findChild<QTimer *>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
    }

    // Each picture differs from its window by a few pixels: the demo's is 7 px taller and 3 px
    // narrower, the mock exam's 1 px narrower and 2 px lower. Where the window cuts the picture
    // off there is only the picture's plain edge, and where it is larger it carries that edge on.
    void windowAndPictureMeetOnlyInThePicturesEdge_data()
    {
        QTest::addColumn<QString>("loading");
        QTest::newRow("mock exam") << "Form45";
        QTest::newRow("demo") << "Form14";
    }
    void windowAndPictureMeetOnlyInThePicturesEdge()
    {
        QFETCH(QString, loading);
        TestRun run;
        QWidget *window = run.host().touch(loading);
        QWidget *picture = run.host().control<QWidget>(loading, "Image1");
        // The picture drawn whole, also beyond the window's edge; the window as it shows.
        const QImage drawn = picture->grab().toImage();
        const QImage shown = window->grab().toImage();
        const QColor edge = drawn.pixelColor(0, 0);
        const auto strays = [&edge](const QImage &image, const QRegion &area) {
            int count = 0;
            for (const QRect &part : area)
                for (int y = part.top(); y <= part.bottom(); ++y)
                    for (int x = part.left(); x <= part.right(); ++x)
                        count += image.pixelColor(x, y) != edge;
            return count;
        };
        const QRegion cutOff = QRegion(picture->rect()) - QRegion(window->rect());
        const QRegion uncovered = QRegion(window->rect()) - QRegion(picture->geometry());
        QVERIFY(!uncovered.isEmpty());
        QCOMPARE(strays(drawn, cutOff), 0);
        QCOMPARE(strays(shown, uncovered), 0);
    }

    // Whatever set the set choice holds, the mock exam opens on set 1, and the set choice stays
    // loaded and hidden with set 1 chosen.
    void examLoadingOpensTheMockExamOnSetOne()
    {
        TestRun run;
        run.host().show("Form10");
        setCombo(run)->setCurrentIndex(2);
        run.click("Form10", "Command2");
        run.host().unload("Form48");
        QCOMPARE(run.questionText(1), run.builtInBank().mockSet(3).first().question);

        run.host().show("Form45");
        run.fireTimer("Form45");
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QVERIFY(!run.host().isLoaded("Form45"));
        QCOMPARE(setCombo(run)->currentText(), setName(1));
        QCOMPARE(setCombo(run)->currentIndex(), 0);
        QCOMPARE(setCombo(run)->count(), SetCount);
        QVERIFY(!run.host().isShown("Form10"));
        QCOMPARE(run.current(), 1);
        QCOMPARE(run.text("Form46"), run.builtInBank().mockSet(1).first().question);
        QCOMPARE(run.status("Form5", 1), QuestionStatus::Viewed);
    }

    void examLoadingCreatesTheSetChoiceWhenItIsNotLoaded()
    {
        TestRun run;
        run.host().show("Form45");
        QVERIFY(!run.host().isLoaded("Form10"));
        run.fireTimer("Form45");
        QVERIFY(run.host().isLoaded("Form10"));
        QVERIFY(!run.host().isShown("Form10"));
        QCOMPARE(setCombo(run)->currentText(), setName(1));
        QCOMPARE(run.text("Form46"), run.builtInBank().mockSet(1).first().question);
    }

    // A mock exam left loaded behind the analysis window comes back as it was: no load runs.
    void examLoadingBringsBackAMockExamStillLoaded()
    {
        TestRun run;
        run.host().show("Form46");
        run.click("Form46", Next, 6);
        run.click("Form46", Mark);
        run.click("Form46", "Command7");
        run.click("Form50", "Command1");
        const QPointer<QWidget> exam = run.host().touch("Form46");
        const qsizetype loads = run.questionWindowLoads();
        // As the result's analysis button and then the analysis window's "退出" leave it.
        run.host().unload("Form51");
        run.host().show("Form44");
        run.click("Form44", "Image2");
        run.fireTimer("Form45");
        QCOMPARE(run.shown(), QStringList{"Form46"});
        QCOMPARE(run.host().touch("Form46"), exam.data());
        QCOMPARE(run.questionWindowLoads(), loads);
        QCOMPARE(run.current(), 7);
        QCOMPARE(run.text("Form46"), run.questionText(7));
        QCOMPARE(run.status("Form5", 7), QuestionStatus::Marked);
        QCOMPARE(run.status("Form5", 6), QuestionStatus::Viewed);
    }

    void demoLoadingOpensTheDemo()
    {
        TestRun run;
        run.host().show("Form14");
        run.fireTimer("Form14");
        QCOMPARE(run.shown(), QStringList{"Form2"});
        QVERIFY(!run.host().isLoaded("Form14"));
        QCOMPARE(run.text("Form2"), run.builtInBank().demoTasks().first().question);
    }
};

TRAINER_TEST_MAIN(LoadingWindowTest)
#include "tst_loadingwindow.moc"
