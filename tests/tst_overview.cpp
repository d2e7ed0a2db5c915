/*
 * Drives the overview screen reached through Form1 and Form59, together with the text viewer it
 * opens, Form26. Each text button must fill the one viewer with exactly its lines, and the viewer
 * must outlive and later restore the overview. Back must unload a key-point panel left loaded, the
 * demo button must show the login before the overview goes, and title-bar closes follow the host's
 * quit rule. The last test measures the laid-out document to prove the subject table's bars line
 * up. Helpers at the top give the shared click paths and a window that records what was on screen
 * when it appeared.
 */
#include "testmain.h"
#include "testrun.h"

#include "platform/hostedwindow.h"
#include "platform/windowhost.h"
#include "shell/overviewtexts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace Trainer;

Q_DECLARE_METATYPE(OverviewText)

namespace {

// The break the viewer's stored text must use between lines; a lone line feed does not count.
const QString CrLf = QStringLiteral("\r\n");

// From a fresh start through the enter button and the main menu's "考试概述".
void reachOverview(TestRun &run)
{
    run.start();
    run.click("Form1", "Command4");
    run.click("Form59", "Command1");
}

// Opens the viewer with the overview's Command1, which fills it with the ExamIntro text, as
// viewerOutlivesTheOverview shows.
void openViewer(TestRun &run)
{
    reachOverview(run);
    run.click("Form4", "Command1");
}

// The viewer's text box, used for its document, scroll bars and layout.
LockedTextBox *viewerText(TestRun &run)
{
    return run.host().control<LockedTextBox>("Form26", "Text1");
}

// Stands in for the demo login and notes whether the overview was still on screen when the
// login came up.
class DemoLoginStandIn : public HostedWindow
{
public:
    // The flag is held by reference, so the caller's bool must stay alive while this window can
    // still be shown.
    DemoLoginStandIn(WindowHost &host, bool &overviewWasUp)
        : HostedWindow(host, QStringLiteral("Form12")), m_overviewWasUp(overviewWasUp)
    {
    }

protected:
    // Runs as the window is shown, so the flag records whether Form4 was shown at that moment,
    // before any later unload.
    void showEvent(QShowEvent *) override { m_overviewWasUp = host().isShown("Form4"); }

private:
    bool &m_overviewWasUp;
};

} // namespace

class OverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    // Break counts are one less than each text's line count: ExamIntro's 53 breaks give 54 lines,
    // the 16 before the subject table plus its 38.
    void textButtonShowsExactlyItsText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<OverviewText>("text");
        QTest::addColumn<int>("breaks");
        QTest::newRow("考试介绍") << "Command1" << OverviewText::ExamIntro << 53;
        QTest::newRow("考试内容") << "Command3" << OverviewText::ExamContent << 99;
        QTest::newRow("学习方法") << "Command4" << OverviewText::StudyMethod << 13;
        QTest::newRow("应试技巧") << "Command5" << OverviewText::ExamTips << 46;
    }

    void textButtonShowsExactlyItsText()
    {
        QFETCH(QString, button);
        QFETCH(OverviewText, text);
        QFETCH(int, breaks);
        TestRun run;
        reachOverview(run);
        const QStringList lines = overviewLines(text);

        // Twice: the text is built anew, never added to what the viewer holds.
        for (int press = 1; press <= 2; ++press) {
            run.click("Form4", button);
            QCOMPARE(run.shown(), (QStringList{"Form26", "Form4"}));
            const QString value = run.text("Form26");
            // Equal counts of CRLF and of line feeds prove every line feed belongs to a CRLF; with
            // no trailing break, splitting gives exactly the stored lines.
            QCOMPARE(value.count(CrLf), breaks);
            QCOMPARE(value.count(QLatin1Char('\n')), breaks);
            QVERIFY(!value.endsWith(QLatin1Char('\n')));
            QCOMPARE(value.split(CrLf), lines);
            // The box's document holds the same lines joined by single line feeds.
            QCOMPARE(viewerText(run)->toPlainText(), lines.join(QLatin1Char('\n')));
        }
        QCOMPARE(run.host().touch("Form26")->windowTitle(),
                 QStringLiteral("全国专业技术人员计算机应用能力考试介绍"));

        // Read to its end with the scroll bar: there is a vertical one and no horizontal one,
        // and at its end the last line stands whole in the box.
        LockedTextBox *box = viewerText(run);
        QScrollBar *scrollBar = box->verticalScrollBar();
        QVERIFY(scrollBar->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        // Only the longest text must scroll, so the end check below follows a scrolled box at
        // least once.
        if (text == OverviewText::ExamContent)
            QVERIFY2(scrollBar->maximum() > 0, "the longest text fits the box without scrolling");
        scrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        // The last line runs from the start of the final visual line to the end cursor, so a
        // wrapped last paragraph is judged by its bottom line only.
        QTextCursor lineStart = end;
        lineStart.movePosition(QTextCursor::StartOfLine);
        // Both in the box's viewport and on the window, in the window's coordinates.
        QWidget *viewer = run.host().touch("Form26");
        const QRect lastLine = box->cursorRect(lineStart).united(box->cursorRect(end));
        // The viewport is clipped to the viewer's rect, so any part of the box past the window
        // edge does not count as seen.
        const QRect seen = QRect(box->viewport()->mapTo(viewer, QPoint()), box->viewport()->size())
                               .intersected(viewer->rect());
        const QRect lastLineSeen(box->viewport()->mapTo(viewer, lastLine.topLeft()),
                                 lastLine.size());
        QVERIFY2(seen.contains(lastLineSeen),
                 qPrintable(QStringLiteral("the last line ends at %1 px, the box at %2 px")
                                .arg(lastLineSeen.bottom())
                                .arg(seen.bottom())));
    }

    void anotherTextReplacesTheTextInTheOneViewer()
    {
        TestRun run;
        openViewer(run);
        // QPointer turns null if the viewer is deleted, so the identity check after flushDeletes
        // proves the same widget was reused, not rebuilt.
        const QPointer<QWidget> viewer = run.host().touch("Form26");
        run.click("Form4", "Command5");
        TestRun::flushDeletes();
        QCOMPARE(run.host().touch("Form26"), viewer.data());
        QCOMPARE(run.text("Form26"), joinOverviewLines(overviewLines(OverviewText::ExamTips)));
        QCOMPARE(run.shown(), (QStringList{"Form26", "Form4"}));
    }

    // The overview goes back to the menu; the viewer stays open beside it, and its own "返回"
    // then brings up a new overview.
    void viewerOutlivesTheOverview()
    {
        TestRun run;
        openViewer(run);
        const QPointer<QWidget> overview = run.host().touch("Form4");
        // Command2 on the overview must delete Form4 and show Form59, while the viewer stays with
        // its text.
        run.click("Form4", "Command2");
        TestRun::flushDeletes();
        QVERIFY(!overview);
        QCOMPARE(run.shown(), (QStringList{"Form26", "Form59"}));
        QCOMPARE(run.text("Form26"), joinOverviewLines(overviewLines(OverviewText::ExamIntro)));

        // The viewer's own Command2 then brings up a new Form4 and unloads the viewer, leaving
        // only the overview and the menu loaded.
        run.click("Form26", "Command2");
        QCOMPARE(run.shown(), (QStringList{"Form4", "Form59"}));
        QCOMPARE(run.loaded(), (QStringList{"Form4", "Form59"}));
    }

    void viewerBackShowsTheOverviewItCovered()
    {
        TestRun run;
        openViewer(run);
        const QPointer<QWidget> overview = run.host().touch("Form4");
        // Here the overview was only covered, so the viewer's back must show that same Form4
        // object, with the menu loaded but hidden.
        run.click("Form26", "Command2");
        TestRun::flushDeletes();
        QCOMPARE(run.host().touch("Form4"), overview.data());
        QCOMPARE(run.shown(), QStringList{"Form4"});
        QCOMPARE(run.loaded(), (QStringList{"Form4", "Form59"}));
    }

    void backUnloadsAKeyPointPanelLeftLoaded_data()
    {
        QTest::addColumn<bool>("panelLoaded");
        QTest::newRow("no panel") << false;
        QTest::newRow("panel left loaded") << true;
    }

    void backUnloadsAKeyPointPanelLeftLoaded()
    {
        QFETCH(bool, panelLoaded);
        TestRun run;
        reachOverview(run);
        QPointer<QWidget> panel;
        // Touching Form3 loads the key-point panel without showing it; back must then delete it
        // and make no desktop calls.
        if (panelLoaded)
            panel = run.host().touch("Form3");

        run.click("Form4", "Command2");
        TestRun::flushDeletes();
        QVERIFY(!panel);
        QCOMPARE(run.loaded(), QStringList{"Form59"});
        QCOMPARE(run.shown(), QStringList{"Form59"});
        QVERIFY(run.desktop().calls().isEmpty());
    }

    void demoButtonShowsTheLoginBeforeTheOverviewGoes_data()
    {
        QTest::addColumn<bool>("viewerOpen");
        QTest::newRow("viewer closed") << false;
        QTest::newRow("viewer open") << true;
    }

    void demoButtonShowsTheLoginBeforeTheOverviewGoes()
    {
        QFETCH(bool, viewerOpen);
        TestRun run;
        bool overviewWasUp = false;
        // Registers the recording window under Form12 for this run, so the login the demo button
        // raises is a DemoLoginStandIn.
        run.host().registerWindow("Form12", [&overviewWasUp](WindowHost &windows) {
            return std::make_unique<DemoLoginStandIn>(windows, overviewWasUp);
        });
        reachOverview(run);
        if (viewerOpen)
            run.click("Form4", "Command3");

        // The flag proves Form12 appeared while Form4 was still shown; only afterwards is the
        // overview unloaded, and an open viewer stays.
        run.click("Form4", "Command6");
        QVERIFY(overviewWasUp);
        QVERIFY(!run.host().isLoaded("Form4"));
        const QStringList shown =
            viewerOpen ? QStringList{"Form12", "Form26"} : QStringList{"Form12"};
        QCOMPARE(run.shown(), shown);

        if (viewerOpen) {
            // The old overview is gone, so the viewer's back must bring up a new Form4 beside the
            // login.
            run.click("Form26", "Command2");
            QCOMPARE(run.shown(), (QStringList{"Form12", "Form4"}));
        }
    }

    // The host's rule: a close unloads that window alone, and the program ends when that
    // leaves nothing on screen (here the menu stays hidden).
    void closingByTheTitleBar_data()
    {
        // closed lists the title-bar closes in order; an empty shown means the program must have
        // ended.
        QTest::addColumn<bool>("viewerOpen");
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("viewer") << true << QStringList{"Form26"} << QStringList{"Form4"};
        QTest::newRow("overview behind the viewer")
            << true << QStringList{"Form4"} << QStringList{"Form26"};
        QTest::newRow("overview alone") << false << QStringList{"Form4"} << QStringList{};
        // Closing Form4 first leaves the viewer shown, so only the second close, of the viewer,
        // ends the program.
        QTest::newRow("overview, then viewer")
            << true << QStringList{"Form4", "Form26"} << QStringList{};
    }

    void closingByTheTitleBar()
    {
        QFETCH(bool, viewerOpen);
        QFETCH(QStringList, closed);
        QFETCH(QStringList, shown);
        TestRun run;
        reachOverview(run);
        if (viewerOpen)
            run.click("Form4", "Command4");
        const QPointer<QWidget> overview = run.host().touch("Form4");

        for (const QString &window : closed)
            run.host().touch(window)->close();

        // Both the host's ended state and the desktop's quit request must match the expected end.
        const bool ended = shown.isEmpty();
        QCOMPARE(run.host().hasEnded(), ended);
        QCOMPARE(run.desktop().quitRequested(), ended);
        if (ended)
            return;
        QCOMPARE(run.shown(), shown);
        // The hidden menu must still be loaded, and an overview that was not closed must be the
        // same object as before.
        QVERIFY(run.host().isLoaded("Form59"));
        const bool overviewClosed = closed.contains("Form4");
        QCOMPARE(run.host().isLoaded("Form4"), !overviewClosed);
        if (!overviewClosed)
            QCOMPARE(run.host().touch("Form4"), overview.data());
    }

    // Every row of the subject table stays on one line of the viewer, with its bars exactly
    // under each other; the long paragraphs wrap.
    void viewerLinesUpTheSubjectTable()
    {
        TestRun run;
        openViewer(run);
        LockedTextBox *box = viewerText(run);
        QTextDocument *document = box->document();
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        // One column is the advance of a hyphen; widths and bar positions below are counted in
        // these columns.
        const qreal column = QFontMetricsF(box->font()).horizontalAdvance(QLatin1Char('-'));

        const auto lineCount = [&](int line) {
            const QTextBlock block = document->findBlockByNumber(line - 1);
            layout->blockBoundingRect(block); // lays the block out
            return block.layout()->lineCount();
        };
        QVERIFY(lineCount(3) > 1);
        for (int line = 17; line <= 54; ++line) {
            QCOMPARE(lineCount(line), 1);
            const QTextBlock block = document->findBlockByNumber(line - 1);
            const QTextLine row = block.layout()->lineAt(0);
            // Each row spans 74 columns: with a 7 px column that is 518 px, and its bars sit at 91
            // or 364 px.
            QCOMPARE(row.naturalTextWidth(), 74 * column);
            const QString text = block.text();
            for (qsizetype at = text.indexOf(QLatin1Char('|')); at >= 0;
                 at = text.indexOf(QLatin1Char('|'), at + 1)) {
                // Subtracting the x of position 0 removes the block's own left offset, leaving the
                // bar's distance from the line start.
                const qreal x = row.cursorToX(int(at)) - row.cursorToX(0);
                QVERIFY2(x == 13 * column || x == 52 * column,
                         qPrintable(QStringLiteral("line %1: a bar at %2 px").arg(line).arg(x)));
            }
        }
    }
};

TRAINER_TEST_MAIN(OverviewTest)
#include "tst_overview.moc"
