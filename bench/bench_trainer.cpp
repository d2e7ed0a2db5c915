// Timings of the paths a candidate takes, each beside a baseline that does the same widget work
// with Qt alone (the same controls and texts, built from a plain copy of the trainer's window,
// and none of the trainer's logic), with the ratio of the medians printed at the end. The event
// loop runs between iterations, outside the timed region, so that deferred deletions and posted
// events do not pile up. Runs offscreen; build in release mode to measure:
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/release --target bench_trainer && build/release/bench/bench_trainer

#include "plaincopy.h"

#include "app/program.h"
#include "bank/questionbank.h"
#include "common/colors.h"
#include "common/constants.h"
#include "common/numberlabels.h"
#include "common/setnames.h"
#include "platform/recordingdesktop.h"
#include "platform/windowhost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTimerEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace Trainer;

namespace {

const QuestionBank &bank()
{
    static const QuestionBank content = QuestionBank::builtIn();
    return content;
}

// What the event loop does between two clicks.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Work> void untimed(benchmark::State &state, Work &&work)
{
    state.PauseTiming();
    work();
    settle();
    state.ResumeTiming();
}

int warnings = 0;
QtMessageHandler qtHandler = nullptr;

// The offscreen platform's notes that it cannot raise a window or grab the keyboard are not
// printed: a real display does not print them, and printing inside a timed region would be
// timed too. Any other warning is printed, and counted.
void countWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    qtHandler(type, context, message);
}

// A benchmark during which Qt printed a warning reports an error instead of a time.
class NoWarnings
{
public:
    explicit NoWarnings(benchmark::State &state) : m_state(state), m_before(warnings) {}
    ~NoWarnings()
    {
        if (warnings != m_before)
            m_state.SkipWithError("Qt printed a warning");
    }

private:
    benchmark::State &m_state;
    int m_before;
};

// A click as the user makes it, and a timer's tick as the event loop delivers it: both the
// trainer and its baselines are reached this way.
void clickOn(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void fire(QTimer *timer)
{
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

// One run of the trainer, as main() makes it, but with the recording desktop.
struct TrainerRun
{
    RecordingDesktop desktop;
    Program program{desktop, bank()};
    WindowHost &host() { return program.host(); }

    void click(const QString &window, const QString &control)
    {
        clickOn(host().control<QWidget>(window, control));
    }
    void tick(const QString &window) { fire(host().touch(window)->findChild<QTimer *>("Timer1")); }
    int minutesLeft(const QString &window)
    {
        return host().control<QLabel>(window, "Label1")->text().toInt();
    }
};

// The plain copy of a trainer window, loaded in a run of its own as its opener leaves it.
PlainCopy copyOf(const QString &window)
{
    TrainerRun run;
    run.host().touch("Form10");
    return PlainCopy(run.host().touch(window));
}

template <class T = QWidget> T *part(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// A timer of the copy's own, running, for its ticks.
QTimer *startTimer(QWidget *window, int interval)
{
    auto *timer = new QTimer(window);
    timer->start(interval);
    return timer;
}

void setColour(QWidget *label, quint32 colour)
{
    setBackColor(label, vbColor(colour));
}

// --- Create and show a question window -------------------------------------------------------

void CreateAndShowQuestionWindow(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().touch("Form10");
    for (auto _ : state) {
        run.host().show("Form48");
        untimed(state, [&] {
            run.host().unload("Form48");
            run.host().unload("Form49");
        });
    }
}

void CreateAndShowQuestionWindowQt(benchmark::State &state)
{
    NoWarnings guard(state);
    const PlainCopy window = copyOf("Form48");
    const PlainCopy panel = copyOf("Form49");
    const QString question = bank().mockSet(1).first().question;
    for (auto _ : state) {
        auto shown = window.build();
        auto hidden = panel.build();
        shown->setWindowFlag(Qt::WindowStaysOnTopHint);
        part<QTextEdit>(shown.get(), "Text1")->setPlainText(question);
        setColour(part<QLabel>(hidden.get(), "Label3"), 0x00008000);
        shown->show();
        untimed(state, [&] {
            shown.reset();
            hidden.reset();
        });
    }
}

// --- "下一题" -----------------------------------------------------------------------------------

void NextQuestion(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().show("Form48");
    for (auto _ : state) {
        run.click("Form48", "Command1(0)");
        untimed(state, [&] {
            if (run.program.state().currentQuestion >= SetSize)
                run.program.state().currentQuestion = 1;
        });
    }
}

void NextQuestionQt(benchmark::State &state)
{
    NoWarnings guard(state);
    auto window = copyOf("Form48").build();
    auto panel = copyOf("Form49").build();
    auto steps = copyOf("Form31").build();
    window->show();
    auto *text = part<QTextEdit>(window.get(), "Text1");
    int number = 1;
    for (auto _ : state) {
        clickOn(part(window.get(), "Command1(0)"));
        steps->hide();
        ++number;
        text->setPlainText(bank().mockSet(1).at(number - 1).question);
        setColour(part<QLabel>(panel.get(), numberLabelName(number)), 0x00008000);
        untimed(state, [&] {
            if (number >= SetSize)
                number = 1;
        });
    }
}

// --- A number chosen on the panel: "选题" hides the window, the number shows it again ---------

void NumberClick(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().show("Form48");
    for (auto _ : state) {
        untimed(state, [&] { run.click("Form48", "Command3"); });
        run.click("Form49", numberLabelName(16));
    }
}

void NumberClickQt(benchmark::State &state)
{
    NoWarnings guard(state);
    auto window = copyOf("Form48").build();
    auto panel = copyOf("Form49").build();
    window->show();
    const QString question = bank().mockSet(1).at(15).question;
    for (auto _ : state) {
        untimed(state, [&] {
            clickOn(part(window.get(), "Command3"));
            panel->show();
            window->hide();
        });
        clickOn(part(panel.get(), numberLabelName(16)));
        part<QTextEdit>(window.get(), "Text1")->setPlainText(question);
        window->show();
        setColour(part<QLabel>(panel.get(), numberLabelName(16)), 0x00008000);
        panel->hide();
    }
}

// --- The mock exam's login area: the loading screen comes up, the login goes ------------------

void LoginToLoadingScreen(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    for (auto _ : state) {
        untimed(state, [&] { run.host().show("Form44"); });
        run.click("Form44", "Image2");
        untimed(state, [&] { run.host().unload("Form45"); });
    }
}

void LoginToLoadingScreenQt(benchmark::State &state)
{
    NoWarnings guard(state);
    const PlainCopy login = copyOf("Form44");
    const PlainCopy loading = copyOf("Form45");
    std::unique_ptr<QWidget> shownLogin;
    std::unique_ptr<QWidget> shownLoading;
    for (auto _ : state) {
        untimed(state, [&] {
            shownLogin = login.build();
            shownLogin->show();
        });
        clickOn(part(shownLogin.get(), "Image2"));
        shownLoading = loading.build();
        startTimer(shownLoading.get(), SplashDelayMs);
        shownLoading->show();
        shownLogin->hide();
        shownLogin.release()->deleteLater();
        untimed(state, [&] { shownLoading.reset(); });
    }
}

// --- The loading screen's tick: the mock exam opens on question 1 of set 1 --------------------

void LoadingTickToMockExam(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().touch("Form52");
    for (auto _ : state) {
        untimed(state, [&] { run.host().show("Form45"); });
        run.tick("Form45");
        untimed(state, [&] {
            run.host().unload("Form46");
            run.host().unload("Form5");
        });
    }
}

void LoadingTickToMockExamQt(benchmark::State &state)
{
    NoWarnings guard(state);
    const PlainCopy loading = copyOf("Form45");
    const PlainCopy exam = copyOf("Form46");
    const PlainCopy panel = copyOf("Form5");
    auto setChoice = copyOf("Form10").build();
    auto analysis = copyOf("Form52").build();
    const QString question = bank().mockSet(1).first().question;
    std::unique_ptr<QWidget> shownLoading;
    QTimer *delay = nullptr;
    for (auto _ : state) {
        untimed(state, [&] {
            shownLoading = loading.build();
            delay = startTimer(shownLoading.get(), SplashDelayMs);
            shownLoading->show();
        });
        fire(delay);
        delay->stop();
        part<QComboBox>(setChoice.get(), "Combo1")->setCurrentText(setName(1));
        setChoice->show();
        setChoice->hide();
        auto window = exam.build();
        auto hidden = panel.build();
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
        startTimer(window.get(), ClockTickMs);
        part<QTextEdit>(window.get(), "Text1")->setPlainText(question);
        setColour(part<QLabel>(hidden.get(), "Label3"), 0x00008000);
        setColour(part<QLabel>(analysis.get(), "Label3"), 0x00008000);
        window->show();
        shownLoading->hide();
        shownLoading.release()->deleteLater();
        untimed(state, [&] {
            window.reset();
            hidden.reset();
        });
    }
}

// --- "交卷": the result window comes up with its count
// --------------------------------------------

void HandInToResult(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().show("Form46");
    for (auto _ : state) {
        untimed(state, [&] { run.click("Form46", "Command7"); });
        run.click("Form50", "Command1");
        untimed(state, [&] {
            run.host().unload("Form51");
            run.host().show("Form46");
        });
    }
}

void HandInToResultQt(benchmark::State &state)
{
    NoWarnings guard(state);
    const PlainCopy handIn = copyOf("Form50");
    const PlainCopy result = copyOf("Form51");
    auto exam = copyOf("Form46").build();
    auto panel = copyOf("Form5").build();
    exam->show();
    std::unique_ptr<QWidget> shownHandIn;
    for (auto _ : state) {
        untimed(state, [&] {
            shownHandIn = handIn.build();
            shownHandIn->show();
        });
        clickOn(part(shownHandIn.get(), "Command1"));
        auto shown = result.build();
        int done = 0;
        for (int number = 1; number <= SetSize; ++number)
            if (backColor(part<QLabel>(panel.get(), numberLabelName(number))) ==
                vbColor(0x00008000))
                ++done;
        for (const char *label : {"Label2", "Label6", "Label4", "Label8"})
            part<QLabel>(shown.get(), QString::fromLatin1(label))->setText(QString::number(done));
        shown->show();
        exam->hide();
        shownHandIn->hide();
        shownHandIn.release()->deleteLater();
        untimed(state, [&] {
            shown.reset();
            exam->show();
        });
    }
}

// --- A number of the analysis grid ------------------------------------------------------------

void AnalysisNumberClick(benchmark::State &state)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().show("Form46");
    run.host().show("Form52");
    for (auto _ : state)
        run.click("Form52", numberLabelName(7));
}

void AnalysisNumberClickQt(benchmark::State &state)
{
    NoWarnings guard(state);
    auto analysis = copyOf("Form52").build();
    analysis->show();
    const Exercise &exercise = bank().mockSet(1).at(6);
    for (auto _ : state) {
        clickOn(part(analysis.get(), numberLabelName(7)));
        part<QTextEdit>(analysis.get(), "Text1")
            ->setPlainText(exercise.question + QStringLiteral("\n操作步骤：\n") +
                           exercise.steps.join('\n'));
        setColour(part<QLabel>(analysis.get(), numberLabelName(7)), 0x00008000);
    }
}

// --- Clock ticks: one that only counts, and one that also fills a cell of the bar ------------

// Times the ticks that leave an odd count (fillsCell false) or an even one (true); the others
// run untimed, and a fresh exam window comes before the alarm.
void clockTicks(benchmark::State &state, bool fillsCell)
{
    NoWarnings guard(state);
    TrainerRun run;
    run.host().show("Form46");
    for (auto _ : state) {
        untimed(state, [&] {
            if (run.minutesLeft("Form46") <= AlarmMinute + 2) {
                run.host().unload("Form46");
                settle();
                run.host().show("Form46");
            }
            const bool nextFills = (run.minutesLeft("Form46") - 1) % 2 == 0;
            if (nextFills != fillsCell)
                run.tick("Form46");
        });
        run.tick("Form46");
    }
}

void ClockTick(benchmark::State &state)
{
    clockTicks(state, false);
}

void ClockTickFillingACell(benchmark::State &state)
{
    clockTicks(state, true);
}

void clockTicksQt(benchmark::State &state, bool fillsCell)
{
    NoWarnings guard(state);
    auto exam = copyOf("Form46").build();
    exam->show();
    auto *count = part<QLabel>(exam.get(), "Label1");
    QTimer *clock = startTimer(exam.get(), ClockTickMs);
    int minutes = ExamMinutes;
    for (auto _ : state) {
        untimed(state, [&] {
            if (minutes <= AlarmMinute + 2)
                minutes = ExamMinutes;
        });
        fire(clock);
        --minutes;
        count->setText(QString::number(minutes));
        if (fillsCell)
            setColour(
                part<QWidget>(exam.get(), QStringLiteral("Text2(%1)").arg((48 - minutes) / 2)),
                TimeBarColor);
    }
}

void ClockTickQt(benchmark::State &state)
{
    clockTicksQt(state, false);
}

void ClockTickFillingACellQt(benchmark::State &state)
{
    clockTicksQt(state, true);
}

void ParseAllContent(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionBank::builtIn());
}

struct Path
{
    const char *name;
    void (*trainer)(benchmark::State &);
    void (*qtOnly)(benchmark::State &);
};

const Path Paths[] = {
    {"CreateAndShowQuestionWindow", CreateAndShowQuestionWindow, CreateAndShowQuestionWindowQt},
    {"NextQuestion", NextQuestion, NextQuestionQt},
    {"NumberClick", NumberClick, NumberClickQt},
    {"LoginToLoadingScreen", LoginToLoadingScreen, LoginToLoadingScreenQt},
    {"LoadingTickToMockExam", LoadingTickToMockExam, LoadingTickToMockExamQt},
    {"HandInToResult", HandInToResult, HandInToResultQt},
    {"AnalysisNumberClick", AnalysisNumberClick, AnalysisNumberClickQt},
    {"ClockTick", ClockTick, ClockTickQt},
    {"ClockTickFillingACell", ClockTickFillingACell, ClockTickFillingACellQt},
};

// Prints what the console reporter prints, then each path's median beside its baseline's.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::printf("\n%-28s %14s %14s %8s\n", "path (median, us)", "trainer", "Qt only", "ratio");
        for (const Path &path : Paths) {
            const std::string name = path.name;
            const auto trainer = m_medians.find(name + "/trainer");
            const auto qtOnly = m_medians.find(name + "/qt-only");
            if (trainer == m_medians.end() || qtOnly == m_medians.end())
                continue;
            std::printf("%-28s %14.1f %14.1f %8.2f\n", path.name, trainer->second, qtOnly->second,
                        trainer->second / qtOnly->second);
        }
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    prepareApplication(application);
    qtHandler = qInstallMessageHandler(countWarning);

    benchmark::RegisterBenchmark("ParseAllContent", ParseAllContent)->Unit(benchmark::kMillisecond);
    for (const Path &path : Paths) {
        const std::string name = path.name;
        for (const auto &[suffix, function] :
             {std::pair{"/trainer", path.trainer}, std::pair{"/qt-only", path.qtOnly}})
            benchmark::RegisterBenchmark((name + suffix).c_str(), function)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime()
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
