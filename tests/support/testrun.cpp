#include "testrun.h"

#include "bank/loaders.h"
#include "common/exercisestate.h"
#include "common/numberlabels.h"
#include "platform/windowhost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGlyphRun>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTimerEvent>

using namespace Trainer;

TestRun::TestRun(const QuestionBank &bank) : m_program(std::make_unique<Program>(m_desktop, bank))
{
    // The program only logs a window name it has no window for; a test that meets one fails.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^No window .* in this program$")));
}

TestRun::~TestRun()
{
    m_program.reset();
    flushDeletes();
}

const QuestionBank &TestRun::builtInBank()
{
    static const QuestionBank bank = QuestionBank::builtIn();
    return bank;
}

QString TestRun::panelOf(const QString &window)
{
    static const QHash<QString, QString> panels = {
        {"Form46", "Form5"}, {"Form48", "Form49"}, {"Form16", "Form3"}, {"Form2", "Form30"}};
    return panels.value(window);
}

void TestRun::flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRun::finishEvent()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    flushDeletes();
}

void TestRun::openQuestionWindow(const QString &window)
{
    if (window == QStringLiteral("Form16"))
        openChapter(host(), state(), builtInBank(), 1);
    else
        host().show(window);
}

void TestRun::click(const QString &window, const QString &control, int times)
{
    for (int i = 0; i < times; ++i) {
        QVERIFY2(host().isShown(window), qPrintable(window + QStringLiteral(" is not on screen")));
        QWidget *widget = host().control<QWidget>(window, control);
        QVERIFY2(widget->isVisible(), qPrintable(control + QStringLiteral(" is not visible")));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
}

void TestRun::clickNumber(const QString &panel, int number)
{
    click(panel, numberLabelName(number));
}

void TestRun::rightPress(const QString &window, const QString &control)
{
    auto *box = host().control<LockedTextBox>(window, control);
    QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, QPoint(5, 5));
}

void TestRun::fireTimer(const QString &window, const QString &timer)
{
    QVERIFY2(host().isLoaded(window), qPrintable(window + QStringLiteral(" is not loaded")));
    auto *running = host().touch(window)->findChild<QTimer *>(timer);
    QVERIFY2(running, qPrintable(window + QStringLiteral(" has no timer ") + timer));
    QVERIFY2(running->isActive(), qPrintable(window + "." + timer + QStringLiteral(" is stopped")));
    QTimerEvent tick(running->timerId());
    QCoreApplication::sendEvent(running, &tick);
}

QString TestRun::text(const QString &window, const QString &control)
{
    return host().control<LockedTextBox>(window, control)->value();
}

QString TestRun::caption(const QString &window, const QString &control)
{
    QWidget *widget = host().control<QWidget>(window, control);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        return frame->title();
    return widget->windowTitle();
}

QLabel *TestRun::numberLabel(const QString &panel, int number)
{
    return host().control<QLabel>(panel, numberLabelName(number));
}

QuestionStatus TestRun::status(const QString &panel, int number)
{
    return statusOf(numberLabel(panel, number));
}

void TestRun::verifyFixedWindow(const QString &window, const QString &caption,
                                const TwipsRect &clientArea)
{
    const QWidget *widget = host().touch(window);
    QCOMPARE(widget->windowTitle(), caption);
    QCOMPARE(widget->geometry(), clientArea.pixels());
    QCOMPARE(widget->minimumSize(), widget->maximumSize());
    QVERIFY(widget->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(widget->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(!(widget->windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestRun::verifyHandOverTo(const QString &window, const QStringList &leftBehind)
{
    QCOMPARE(shown(), QStringList{window});
    for (const QString &left : leftBehind)
        QVERIFY2(!host().isLoaded(left), qPrintable(left + QStringLiteral(" is still loaded")));
}

QString TestRun::questionText(int slot)
{
    return state().questionText.at(slot);
}

QString TestRun::solutionSteps(int slot)
{
    return state().solutionSteps.at(slot);
}

bool outlinesArea(const QImage &picture, const QRect &area)
{
    const QPoint middle = area.center();
    const struct
    {
        QPoint edge, outward;
    } edges[] = {
        {{area.left(), middle.y()}, {-1, 0}},
        {{area.right(), middle.y()}, {1, 0}},
        {{middle.x(), area.top()}, {0, -1}},
        {{middle.x(), area.bottom()}, {0, 1}},
    };
    const auto grey = [&picture](QPoint at) { return qGray(picture.pixel(at)); };
    for (const auto &[edge, outward] : edges) {
        const int line = grey(edge);
        if (line + 40 > grey(edge + outward) || line + 40 > grey(edge - outward))
            return false;
    }
    return true;
}

QStringList facesDrawing(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName().toLower();
        if (!faces.contains(face))
            faces << face;
    }
    return faces;
}

ExerciseList fixtureExercises(const QString &tag, int count)
{
    ExerciseList exercises;
    for (int k = 1; k <= count; ++k)
        exercises.append({QStringLiteral("%1.%2 question").arg(k).arg(tag),
                          {QStringLiteral("（1）%1 step one of %2").arg(tag).arg(k),
                           QStringLiteral("（2）%1 step two of %2").arg(tag).arg(k)}});
    return exercises;
}

QuestionBank fixtureBank(const QList<int> &chapterSizes)
{
    std::array<ExerciseList, SetCount> sets;
    for (int set = 1; set <= SetCount; ++set)
        sets.at(set - 1) = fixtureExercises(QStringLiteral("set%1").arg(set), SetSize);
    std::array<ExerciseList, ChapterCount> chapters;
    for (int chapter = 1; chapter <= ChapterCount; ++chapter)
        chapters.at(chapter - 1) = fixtureExercises(QStringLiteral("chapter%1").arg(chapter),
                                                    chapterSizes.value(chapter - 1, 1));
    return QuestionBank(sets, chapters,
                        fixtureExercises(QStringLiteral("demo"), DemoQuestionCount));
}
