#include "testmain.h"
#include "testrun.h"

#include "platform/windowhost.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace Trainer;

// The longer texts a user reads, drawn in the default face, as they show on their windows.

namespace {

// A text as a user reaches it: the window on screen and the control that shows the text.
struct ReadingText
{
    const char *name;
    const char *window;
    const char *control;
    void (*reach)(TestRun &run);
};

// A mock exam handed in: its result on screen.
void reachResult(TestRun &run)
{
    run.openQuestionWindow("Form46");
    run.click("Form46", "Command7");
    run.click("Form50", "Command1");
}

void reachOverviewText(TestRun &run, const char *button)
{
    run.start();
    run.click("Form1", "Command4");
    run.click("Form59", "Command1");
    run.click("Form4", button);
}

const ReadingText ReadingTexts[] = {
    {"practice tips", "Form13", "Text1",
     [](TestRun &run) {
         run.openQuestionWindow("Form48");
         run.click("Form48", "Command5");
     }},
    {"exam tips", "Form27", "Text1",
     [](TestRun &run) {
         run.openQuestionWindow("Form46");
         run.click("Form46", "Command4");
     }},
    {"steps", "Form31", "Text1",
     [](TestRun &run) {
         run.openQuestionWindow("Form48");
         run.click("Form48", "Command8");
     }},
    {"analysis legend", "Form52", "Text1",
     [](TestRun &run) {
         reachResult(run);
         run.click("Form51", "Command2");
     }},
    {"analysis", "Form52", "Text1",
     [](TestRun &run) {
         reachResult(run);
         run.click("Form51", "Command2");
         run.clickNumber("Form52", 1);
     }},
    {"exam introduction", "Form26", "Text1",
     [](TestRun &run) { reachOverviewText(run, "Command1"); }},
    {"exam content", "Form26", "Text1", [](TestRun &run) { reachOverviewText(run, "Command3"); }},
    {"study method", "Form26", "Text1", [](TestRun &run) { reachOverviewText(run, "Command4"); }},
    {"exam tips overview", "Form26", "Text1",
     [](TestRun &run) { reachOverviewText(run, "Command5"); }},
    {"result note", "Form51", "Label9", reachResult},
    {"question", "Form48", "Text1", [](TestRun &run) { run.openQuestionWindow("Form48"); }},
};

// One screenful of a text as the window shows it: the part of the window's picture where the
// text lies, and how many of the lines that lie whole in it carry any character.
struct Screenful
{
    QImage picture;
    int linesWithText = 0;
};

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The screenfuls of a text box, scrolled from top to bottom a page at a time as a user reads.
QList<Screenful> screenfulsOf(QWidget *window, LockedTextBox *box)
{
    QList<Screenful> screens;
    QScrollBar *scroll = box->verticalScrollBar();
    QWidget *viewport = box->viewport();
    const QRect area(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    QAbstractTextDocumentLayout *layout = box->document()->documentLayout();
    for (int top = 0;; top += scroll->pageStep()) {
        scroll->setValue(top);
        const int shownTop = scroll->value();
        int first = area.height();
        int last = -1;
        int linesWithText = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            const QPointF at = layout->blockBoundingRect(block).topLeft();
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                const int lineTop = qRound(at.y() + line.y()) - shownTop;
                const int lineBottom = lineTop + qRound(line.height());
                if (lineTop < 0 || lineBottom > area.height())
                    continue;
                first = qMin(first, lineTop);
                last = qMax(last, lineBottom);
                linesWithText += !blank(block.text().mid(line.textStart(), line.textLength()));
            }
        }
        if (last > first)
            screens << Screenful{
                window->grab().toImage().copy(area.adjusted(0, first, 0, last - area.height())),
                linesWithText};
        if (shownTop >= scroll->maximum())
            break;
    }
    return screens;
}

// A label's text, laid out as wrapped text at the label's width.
Screenful screenfulOf(QWidget *window, QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        ++lines;
    }
    layout.endLayout();
    const QRect area(label->mapTo(window, label->contentsRect().topLeft()),
                     label->contentsRect().size());
    return {window->grab().toImage().copy(area), lines};
}

QList<Screenful> screenfulsOf(TestRun &run, const ReadingText &text)
{
    QWidget *window = run.host().touch(text.window);
    QWidget *control = run.host().control<QWidget>(text.window, text.control);
    if (auto *box = qobject_cast<LockedTextBox *>(control))
        return screenfulsOf(window, box);
    return {screenfulOf(window, qobject_cast<QLabel *>(control))};
}

// The runs of rows that carry anything but the background, which the top left pixel shows.
int bandsOfText(const QImage &picture)
{
    const QRgb background = picture.pixel(0, 0);
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool text = false;
        for (int x = 0; x < picture.width() && !text; ++x)
            text = picture.pixel(x, y) != background;
        bands += text && !inBand;
        inBand = text;
    }
    return bands;
}

void addReadingTexts()
{
    QTest::addColumn<int>("text");
    for (int i = 0; i < int(std::size(ReadingTexts)); ++i)
        QTest::addRow("%s %s", ReadingTexts[i].window, ReadingTexts[i].name) << i;
}

} // namespace

class ReadingTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void aFreeRowLiesBetweenAnyTwoLines_data() { addReadingTexts(); }
    // Lines that touch run together into one band of ink.
    void aFreeRowLiesBetweenAnyTwoLines()
    {
        QFETCH(int, text);
        const ReadingText &reading = ReadingTexts[text];
        TestRun run;
        reading.reach(run);
        QVERIFY(run.host().isShown(reading.window));
        const QList<Screenful> screens = screenfulsOf(run, reading);
        QVERIFY(!screens.isEmpty());
        for (int i = 0; i < screens.size(); ++i) {
            const Screenful &screen = screens.at(i);
            QVERIFY(screen.linesWithText > 1);
            QVERIFY2(bandsOfText(screen.picture) == screen.linesWithText,
                     qPrintable(QStringLiteral("screen %1: %2 lines, %3 bands")
                                    .arg(i + 1)
                                    .arg(screen.linesWithText)
                                    .arg(bandsOfText(screen.picture))));
        }
    }

    void songFaceIsCrispAtItsOwnSizes_data() { addReadingTexts(); }
    // At 96 dpi "宋体" 9 and 12 pt have bitmaps of their own: every pixel of the text is the
    // text's colour or the background's, none a shade between.
    void songFaceIsCrispAtItsOwnSizes()
    {
        QFETCH(int, text);
        const ReadingText &reading = ReadingTexts[text];
        TestRun run;
        reading.reach(run);
        QWidget *control = run.host().control<QWidget>(reading.window, reading.control);
        const QColor ink = control->palette().color(
            qobject_cast<QLabel *>(control) ? QPalette::WindowText : QPalette::Text);
        for (const Screenful &screen : screenfulsOf(run, reading)) {
            const QRgb background = screen.picture.pixel(0, 0);
            for (int y = 0; y < screen.picture.height(); ++y)
                for (int x = 0; x < screen.picture.width(); ++x) {
                    const QRgb pixel = screen.picture.pixel(x, y);
                    QVERIFY2(pixel == background || pixel == ink.rgb(),
                             qPrintable(QStringLiteral("%1 at (%2, %3)")
                                            .arg(QColor(pixel).name())
                                            .arg(x)
                                            .arg(y)));
                }
        }
        QCOMPARE(control->font().family(), QStringLiteral("宋体"));
    }
};

TRAINER_TEST_MAIN(ReadingTextsTest)
#include "tst_readingtexts.moc"
