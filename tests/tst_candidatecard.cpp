/*
 * Checks the card that the CandidateInfo control opens from a question window, for two window and
 * card pairs given as data rows. Each test builds a TestRun and opens the question window. It then
 * clicks CandidateInfo and either inspects the card or clicks its Return control. The tests check
 * where the card stands and how it is drawn, that Return brings back the same question window at
 * its current question, and that Return loads a new window when the old one was unloaded while the
 * card stayed open. Cleanup flushes deferred deletes between test functions.
 */
#include "testmain.h"
#include "testrun.h"

#include "platform/controls.h"
#include "platform/windowhost.h"

#include <QPointer>

using namespace Trainer;

// Registers TwipsRect as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TwipsRect)

namespace {

// Control names used by every test: CandidateInfo is clicked on the question window, and Return on
// the card.
const QString CandidateInfo = QStringLiteral("Command5");
const QString Return = QStringLiteral("Image2");

// Shared rows for the tests that need only the window and its card; the layout test builds its own
// rows in the same order, with extra columns.
void addCardRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("card");
    QTest::newRow("mock exam") << "Form46"
                               << "Form53";
    QTest::newRow("demo") << "Form2"
                          << "Form21";
}

} // namespace

class CandidateCardTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so what one TestRun left for deferred deletion is flushed
    // before the next run starts.
    void cleanup() { TestRun::flushDeletes(); }

    void cardStandsInPlaceOfTheQuestionWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("card");
        QTest::addColumn<TwipsRect>("clientArea");
        QTest::addColumn<Qt::WindowType>("kind");
        // The two rows differ in the card's top and width and in its window type: Tool for the
        // mock exam, plain Window for the demo.
        QTest::newRow("mock exam") << "Form46"
                                   << "Form53" << TwipsRect{6045, 6435, 4410, 2055} << Qt::Tool;
        QTest::newRow("demo") << "Form2"
                              << "Form21" << TwipsRect{6045, 6330, 4425, 2055} << Qt::Window;
    }
    void cardStandsInPlaceOfTheQuestionWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, card);
        QFETCH(TwipsRect, clientArea);
        QFETCH(Qt::WindowType, kind);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, CandidateInfo);
        QCOMPARE(run.shown(), QStringList{card});
        // Only the card is shown after the click, but the question window stays loaded, which the
        // Return tests rely on.
        QVERIFY(run.host().isLoaded(window));

        // Where the question window stands.
        run.verifyFixedWindow(card, {}, clientArea);
        QCOMPARE(run.host().touch(card)->windowType(), kind);
        // Image1 fills the whole 4410 by 2055 twip client area, so Return's rectangle (2040 to
        // 3135 across, 1320 to 1695 down) lies inside the picture.
        QCOMPARE(run.host().control<QWidget>(card, "Image1")->geometry(),
                 (TwipsRect{0, 0, 4410, 2055}.pixels()));
        QWidget *area = run.host().control<QWidget>(card, Return);
        QCOMPARE(area->geometry(), (TwipsRect{2040, 1320, 1095, 375}.pixels()));
        // Return has no caption of its own; the button the user sees is the one drawn in Image1,
        // which outlinesArea finds around Return's rectangle.
        QCOMPARE(run.caption(card, Return), QString());
        // The card's drawn return button lies under the click area.
        QVERIFY(outlinesArea(run.host().control<QWidget>(card, "Image1")->grab().toImage(),
                             area->geometry()));
    }

    void returnAreaBringsBackTheSameWindow_data() { addCardRows(); }
    void returnAreaBringsBackTheSameWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, card);
        TestRun run;
        run.openQuestionWindow(window);
        // Command1(0) is clicked before the card opens; the checks below expect question 2 to be
        // current with its text shown, so the card must not reset the question.
        run.click(window, "Command1(0)");
        // A QPointer becomes null if its widget is deleted, so the later comparison passes only if
        // the very same widget comes back.
        const QPointer<QWidget> question = run.host().touch(window);
        run.click(window, CandidateInfo);
        run.click(card, Return);
        QCOMPARE(run.shown(), QStringList{window});
        QVERIFY(!run.host().isLoaded(card));
        QCOMPARE(run.host().touch(window), question.data());
        QCOMPARE(run.current(), 2);
        QCOMPARE(run.text(window), run.questionText(2));
    }

    // The time-out unloaded the window while its card stayed: the return area creates it afresh.
    void returnAfterTheTimeOutOpensAFreshWindow_data() { addCardRows(); }
    void returnAfterTheTimeOutOpensAFreshWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, card);
        TestRun run;
        run.openQuestionWindow(window);
        run.click(window, "Command1(0)");
        run.click(window, CandidateInfo);
        // Unloads the question window while the card stays open; the load count is read after
        // this, so only the load caused by Return is counted.
        run.host().unload(window);
        const qsizetype loads = run.questionWindowLoads();
        run.click(card, Return);
        QCOMPARE(run.shown(), QStringList{window});
        QVERIFY(!run.host().isLoaded(card));
        // Exactly one new load, and current() is back at 1: the new window starts from question 1
        // even though Command1(0) was clicked earlier.
        QCOMPARE(run.questionWindowLoads(), loads + 1);
        QCOMPARE(run.current(), 1);
    }
};

TRAINER_TEST_MAIN(CandidateCardTest)
#include "tst_candidatecard.moc"
