// Timings of the paths a candidate takes, each beside a baseline that does the same widget work
// with Qt alone (the same controls, texts, faces and text looks, built from a plain copy of the
// trainer's window, and none of the trainer's logic), with the ratio of the medians printed at
// the end. The baseline is the floor a Qt engineer would write: Qt's own classic Windows style
// rather than the trainer's, every picture and the window icon drawn once and copied after. A
// pass is timed from the click or tick until the window the path shows has been painted, so the
// window system's expose and the paint are inside the time. Between passes, untimed, the event
// loop runs until the screen is at rest.
//
// The trainer's runs keep their start window up all along, aside, as a program with no window on
// screen ends; the copies keep a copy of it up in the same place.
//
// Build in release mode, then run offscreen, or on an X display under a window manager (the
// script starts Xvfb and openbox on the display given, runs the benchmarks there, ends both):
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
//   cmake --build build/release --target bench_trainer
//   build/release/bench/bench_trainer
//   bench/run-on-x.sh :82 build/release/bench/bench_trainer
// Google Benchmark's flags pass through. Unless they say otherwise, each benchmark runs 9 times,
// the trainer's runs and the copies' shuffled among each other, so that a busy spell of the
// machine falls on both alike; each median is printed with the lowest and highest run.

#include "pathtimer.h"
#include "plaincopy.h"
#include "screen.h"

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
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace Trainer;

namespace {

const QuestionBank &bank()
{
    static const QuestionBank content = QuestionBank::builtIn();
    return content;
}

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

// A window that is up only so the screen is never empty stays in the screen's lower right
// corner, away from the windows the paths show, so their comings and goings do not expose it.
void putAside(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.right() - window->width(), screen.bottom() - window->height());
}

// One run of the trainer, as main() makes it, but with the recording desktop. Its start window
// stays up all along, aside: a program with no window on screen ends.
struct TrainerRun
{
    RecordingDesktop desktop;
    Program program{desktop, bank()};

    TrainerRun()
    {
        putAside(host().touch("Form1"));
        host().show("Form1");
    }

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
    RecordingDesktop desktop;
    Program program(desktop, bank());
    program.host().touch("Form10");
    return PlainCopy(program.host().touch(window));
}

// What the window host does to show a window, with Qt alone.
void showAsTheHostDoes(QWidget *window)
{
    const bool wasShown = window->isVisible();
    window->show();
    if (wasShown)
        window->raise();
    window->activateWindow();
}

// What the window host does to unload a window, with Qt alone: hidden at once, deleted once the
// event loop is back. Deleted at once instead, the window would give its memory back before the
// next window is built, and a window's worth of fresh pages would be paid for again.
void unloadAsTheHostDoes(std::unique_ptr<QWidget> &window)
{
    if (!window)
        return;
    window->hide();
    window.release()->deleteLater();
}

// Sets the style the application draws with, keeping the one it had: the application deletes
// the style it holds when another takes its place.
void switchStyle(QStyle *style)
{
    QStyle *old = QApplication::style();
    old->setParent(nullptr);
    QApplication::setStyle(style);
    old->setParent(qApp);
}

// What the copies run under: Qt's own "Windows" style, and the trainer's icon as images made
// once; the faces, colours and texts stay the trainer's. Put back when the copy's run ends, for
// the trainer's runs that come between.
class QtOnlySetting
{
public:
    QtOnlySetting()
    {
        static QStyle *const windows = [] {
            QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
            style->setParent(qApp);
            return style;
        }();
        switchTo(windows, iconMadeOnce(m_trainerIcon));
    }
    ~QtOnlySetting() { switchTo(m_trainerStyle, m_trainerIcon); }
    QtOnlySetting(const QtOnlySetting &) = delete;
    QtOnlySetting &operator=(const QtOnlySetting &) = delete;

private:
    static void switchTo(QStyle *style, const QIcon &icon)
    {
        // A new style brings its own palette: the colours stay the trainer's.
        const QPalette palette = QApplication::palette();
        switchStyle(style);
        QApplication::setPalette(palette);
        QApplication::setWindowIcon(icon);
    }

    QStyle *const m_trainerStyle = QApplication::style();
    const QIcon m_trainerIcon = QApplication::windowIcon();
};

// The same screen for the copies: a copy of the start window up all along, in the same place.
struct CopyRun
{
    QtOnlySetting setting;
    std::unique_ptr<QWidget> desk = copyOf("Form1").build();

    CopyRun()
    {
        putAside(desk.get());
        showAsTheHostDoes(desk.get());
    }
};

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
    setBackColor(label, storedColor(colour));
}

const QString &question(int number)
{
    return bank().mockSet(1).at(number - 1).question;
}

// --- Create and show a question window -------------------------------------------------------

void CreateAndShowQuestionWindow(PathTimer &path)
{
    TrainerRun run;
    run.host().touch("Form10");
    for (auto _ : path) {
        path.toPainted([&] { run.host().show("Form48"); });
        path.untimed([&] {
            run.host().unload("Form48");
            run.host().unload("Form49");
        });
    }
}

void CreateAndShowQuestionWindowQt(PathTimer &path)
{
    CopyRun run;
    const PlainCopy window = copyOf("Form48");
    const PlainCopy panel = copyOf("Form49");
    std::unique_ptr<QWidget> shown;
    std::unique_ptr<QWidget> hidden;
    for (auto _ : path) {
        path.toPainted([&] {
            shown = window.build();
            hidden = panel.build();
            shown->setWindowFlag(Qt::WindowStaysOnTopHint);
            part<CopiedTextBox>(shown.get(), "Text1")->showText(question(1));
            setColour(part(hidden.get(), "Label3"), 0x00008000);
            showAsTheHostDoes(shown.get());
        });
        path.untimed([&] {
            unloadAsTheHostDoes(shown);
            unloadAsTheHostDoes(hidden);
        });
    }
}

// --- "下一题" -----------------------------------------------------------------------------------

void NextQuestion(PathTimer &path)
{
    TrainerRun run;
    run.host().touch("Form31");
    run.host().show("Form48");
    for (auto _ : path) {
        path.toPainted([&] { run.click("Form48", "Command1(0)"); });
        if (run.program.state().currentQuestion >= SetSize)
            path.untimed([&] { run.program.state().currentQuestion = 1; });
    }
}

void NextQuestionQt(PathTimer &path)
{
    CopyRun run;
    auto window = copyOf("Form48").build();
    auto panel = copyOf("Form49").build();
    auto steps = copyOf("Form31").build();
    showAsTheHostDoes(window.get());
    auto *text = part<CopiedTextBox>(window.get(), "Text1");
    int number = 1;
    for (auto _ : path) {
        path.toPainted([&] {
            clickOn(part(window.get(), "Command1(0)"));
            steps->hide();
            ++number;
            text->showText(question(number));
            setColour(part(panel.get(), numberLabelName(number)), 0x00008000);
        });
        if (number >= SetSize)
            path.untimed([&] { number = 1; });
    }
}

// --- A number chosen on the panel: "选题" hides the window, the number shows it again ---------

void NumberClick(PathTimer &path)
{
    TrainerRun run;
    run.host().show("Form48");
    for (auto _ : path) {
        path.untimed([&] { run.click("Form48", "Command3"); });
        path.toPainted([&] { run.click("Form49", numberLabelName(16)); });
    }
}

void NumberClickQt(PathTimer &path)
{
    CopyRun run;
    auto window = copyOf("Form48").build();
    auto panel = copyOf("Form49").build();
    showAsTheHostDoes(window.get());
    for (auto _ : path) {
        path.untimed([&] {
            clickOn(part(window.get(), "Command3"));
            showAsTheHostDoes(panel.get());
            window->hide();
        });
        path.toPainted([&] {
            clickOn(part(panel.get(), numberLabelName(16)));
            part<CopiedTextBox>(window.get(), "Text1")->showText(question(16));
            showAsTheHostDoes(window.get());
            setColour(part(panel.get(), numberLabelName(16)), 0x00008000);
            panel->hide();
        });
    }
}

// --- The mock exam's login area: the loading screen comes up, the login goes ------------------

void LoginToLoadingScreen(PathTimer &path)
{
    TrainerRun run;
    for (auto _ : path) {
        path.untimed([&] {
            run.host().unload("Form45");
            run.host().show("Form44");
        });
        path.toPainted([&] { run.click("Form44", "Image2"); });
    }
}

void LoginToLoadingScreenQt(PathTimer &path)
{
    CopyRun run;
    const PlainCopy login = copyOf("Form44");
    const PlainCopy loading = copyOf("Form45");
    std::unique_ptr<QWidget> shownLogin;
    std::unique_ptr<QWidget> shownLoading;
    for (auto _ : path) {
        path.untimed([&] {
            unloadAsTheHostDoes(shownLoading);
            shownLogin = login.build();
            showAsTheHostDoes(shownLogin.get());
        });
        path.toPainted([&] {
            clickOn(part(shownLogin.get(), "Image2"));
            shownLoading = loading.build();
            startTimer(shownLoading.get(), SplashDelayMs);
            showAsTheHostDoes(shownLoading.get());
            unloadAsTheHostDoes(shownLogin);
        });
    }
}

// --- The loading screen's tick: the mock exam opens on question 1 of set 1 --------------------

void LoadingTickToMockExam(PathTimer &path)
{
    TrainerRun run;
    run.host().touch("Form52");
    for (auto _ : path) {
        path.untimed([&] {
            run.host().unload("Form46");
            run.host().unload("Form5");
            run.host().show("Form45");
        });
        path.toPainted([&] { run.tick("Form45"); });
    }
}

void LoadingTickToMockExamQt(PathTimer &path)
{
    CopyRun run;
    const PlainCopy loading = copyOf("Form45");
    const PlainCopy exam = copyOf("Form46");
    const PlainCopy panel = copyOf("Form5");
    auto setChoice = copyOf("Form10").build();
    auto analysis = copyOf("Form52").build();
    std::unique_ptr<QWidget> shownLoading;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QWidget> hidden;
    QTimer *delay = nullptr;
    for (auto _ : path) {
        path.untimed([&] {
            unloadAsTheHostDoes(window);
            unloadAsTheHostDoes(hidden);
            shownLoading = loading.build();
            delay = startTimer(shownLoading.get(), SplashDelayMs);
            showAsTheHostDoes(shownLoading.get());
        });
        path.toPainted([&] {
            fire(delay);
            delay->stop();
            part<QComboBox>(setChoice.get(), "Combo1")->setCurrentText(setName(1));
            showAsTheHostDoes(setChoice.get());
            setChoice->hide();
            window = exam.build();
            hidden = panel.build();
            window->setWindowFlag(Qt::WindowStaysOnTopHint);
            startTimer(window.get(), ClockTickMs);
            part<CopiedTextBox>(window.get(), "Text1")->showText(question(1));
            setColour(part(hidden.get(), "Label3"), 0x00008000);
            setColour(part(analysis.get(), "Label3"), 0x00008000);
            showAsTheHostDoes(window.get());
            unloadAsTheHostDoes(shownLoading);
        });
    }
}

// --- "交卷": the result window comes up with its count -----------------------------------------

void HandInToResult(PathTimer &path)
{
    TrainerRun run;
    for (auto _ : path) {
        path.untimed([&] {
            run.host().unload("Form51");
            run.host().show("Form46");
            run.click("Form46", "Command7");
        });
        path.toPainted([&] { run.click("Form50", "Command1"); });
    }
}

void HandInToResultQt(PathTimer &path)
{
    CopyRun run;
    const PlainCopy handIn = copyOf("Form50");
    const PlainCopy result = copyOf("Form51");
    auto exam = copyOf("Form46").build();
    auto panel = copyOf("Form5").build();
    std::unique_ptr<QWidget> shownHandIn;
    std::unique_ptr<QWidget> shown;
    for (auto _ : path) {
        path.untimed([&] {
            unloadAsTheHostDoes(shown);
            showAsTheHostDoes(exam.get());
            shownHandIn = handIn.build();
            showAsTheHostDoes(shownHandIn.get());
        });
        path.toPainted([&] {
            clickOn(part(shownHandIn.get(), "Command1"));
            shown = result.build();
            int done = 0;
            for (int number = 1; number <= SetSize; ++number)
                if (backColor(part(panel.get(), numberLabelName(number))) ==
                    storedColor(0x00008000))
                    ++done;
            for (const char *label : {"Label2", "Label6", "Label4", "Label8"})
                part<QLabel>(shown.get(), QString::fromLatin1(label))
                    ->setText(QString::number(done));
            showAsTheHostDoes(shown.get());
            exam->hide();
            unloadAsTheHostDoes(shownHandIn);
        });
    }
}

// --- A number of the analysis grid ------------------------------------------------------------

void AnalysisNumberClick(PathTimer &path)
{
    TrainerRun run;
    run.host().show("Form46");
    run.host().show("Form52");
    for (auto _ : path)
        path.toPainted([&] { run.click("Form52", numberLabelName(7)); });
}

void AnalysisNumberClickQt(PathTimer &path)
{
    CopyRun run;
    auto analysis = copyOf("Form52").build();
    showAsTheHostDoes(analysis.get());
    const Exercise &exercise = bank().mockSet(1).at(6);
    const QString shownText =
        exercise.question + QStringLiteral("\n操作步骤：\n") + exercise.steps.join('\n');
    for (auto _ : path) {
        path.toPainted([&] {
            clickOn(part(analysis.get(), numberLabelName(7)));
            part<CopiedTextBox>(analysis.get(), "Text1")->showText(shownText);
            setColour(part(analysis.get(), numberLabelName(7)), 0x00008000);
        });
    }
}

// --- Clock ticks: one that only counts, and one that also fills a cell of the bar ------------

// The exam window's clock in the trainer.
struct TrainerClock
{
    TrainerRun run;

    TrainerClock() { run.host().show("Form46"); }
    int minutesLeft() { return run.minutesLeft("Form46"); }
    void restart()
    {
        run.host().unload("Form46");
        run.host().show("Form46");
    }
    void tick() { run.tick("Form46"); }
};

// The same with Qt alone, on a copy of the exam window: each tick sets the count, and every
// second one fills the next cell of the bar.
struct CopiedClock
{
    CopyRun run;
    const PlainCopy exam = copyOf("Form46");
    std::unique_ptr<QWidget> window;
    QTimer *timer = nullptr;
    int minutes = 0;

    CopiedClock() { restart(); }
    int minutesLeft() const { return minutes; }
    void restart()
    {
        window = exam.build();
        timer = startTimer(window.get(), ClockTickMs);
        minutes = ExamMinutes;
        showAsTheHostDoes(window.get());
    }
    void tick()
    {
        fire(timer);
        --minutes;
        part<QLabel>(window.get(), "Label1")->setText(QString::number(minutes));
        if (const int used = ExamMinutes - minutes; used % 2 == 0)
            setColour(part(window.get(), QStringLiteral("Text2(%1)").arg(used / 2 - 1)),
                      TimeBarColor);
    }
};

// Times the ticks that leave an odd count (fillsCell false) or an even one (true); the others
// run untimed, and a fresh exam window comes before the alarm.
template <class Clock> void timeClockTicks(PathTimer &path, bool fillsCell)
{
    Clock clock;
    for (auto _ : path) {
        path.untimed([&] {
            if (clock.minutesLeft() <= AlarmMinute + 2)
                clock.restart();
            const bool nextFills = (clock.minutesLeft() - 1) % 2 == 0;
            if (nextFills != fillsCell)
                clock.tick();
        });
        path.toPainted([&] { clock.tick(); });
    }
}

void ClockTick(PathTimer &path)
{
    timeClockTicks<TrainerClock>(path, false);
}

void ClockTickQt(PathTimer &path)
{
    timeClockTicks<CopiedClock>(path, false);
}

void ClockTickFillingACell(PathTimer &path)
{
    timeClockTicks<TrainerClock>(path, true);
}

void ClockTickFillingACellQt(PathTimer &path)
{
    timeClockTicks<CopiedClock>(path, true);
}

void ParseAllContent(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionBank::builtIn());
}

struct Path
{
    const char *name;
    const char *window; // the window the user waits to see painted
    void (*trainer)(PathTimer &);
    void (*qtOnly)(PathTimer &);
};

const Path Paths[] = {
    {"CreateAndShowQuestionWindow", "Form48", CreateAndShowQuestionWindow,
     CreateAndShowQuestionWindowQt},
    {"NextQuestion", "Form48", NextQuestion, NextQuestionQt},
    {"NumberClick", "Form48", NumberClick, NumberClickQt},
    {"LoginToLoadingScreen", "Form45", LoginToLoadingScreen, LoginToLoadingScreenQt},
    {"LoadingTickToMockExam", "Form46", LoadingTickToMockExam, LoadingTickToMockExamQt},
    {"HandInToResult", "Form51", HandInToResult, HandInToResultQt},
    {"AnalysisNumberClick", "Form52", AnalysisNumberClick, AnalysisNumberClickQt},
    {"ClockTick", "Form46", ClockTick, ClockTickQt},
    {"ClockTickFillingACell", "Form46", ClockTickFillingACell, ClockTickFillingACellQt},
};

// A run's time, for the statistics beside the median.
double lowest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

double highest(const std::vector<double> &times)
{
    return *std::max_element(times.begin(), times.end());
}

// Prints what the console reporter prints, then each path's median beside its baseline's, each
// with its lowest and highest run (with one repetition, that run alone), and the ratio of the
// medians with the least and the most it could be: lowest over highest, highest over lowest.
// Then what went wrong.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // In colour on a terminal only, as Google Benchmark's own reporter.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            Times &times = m_times[run.run_name.function_name];
            const double time = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Iteration && times.median == 0)
                times = {time, time, time};
            else if (run.aggregate_name == "median")
                times.median = time;
            else if (run.aggregate_name == "lowest")
                times.lowest = time;
            else if (run.aggregate_name == "highest")
                times.highest = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::printf("\nTo painted, %s: median [lowest, highest] of the runs, us\n",
                    qPrintable(QGuiApplication::platformName()));
        std::printf("%-28s %28s %28s %20s\n", "path", "trainer", "Qt only", "ratio");
        for (const Path &path : Paths) {
            const std::string name = path.name;
            const auto trainer = m_times.find(name + "/trainer");
            const auto qtOnly = m_times.find(name + "/qt-only");
            if (trainer == m_times.end() || qtOnly == m_times.end())
                continue;
            const Times &t = trainer->second;
            const Times &q = qtOnly->second;
            std::printf("%-28s %9.1f [%7.1f, %7.1f] %9.1f [%7.1f, %7.1f] %5.2f [%4.2f, %4.2f]\n",
                        path.name, t.median, t.lowest, t.highest, q.median, q.lowest, q.highest,
                        t.median / q.median, t.lowest / q.highest, t.highest / q.lowest);
        }
        for (const auto &[name, what] : PathTimer::faults())
            std::printf("FAULT %s: %s\n", name.c_str(), what.c_str());
    }

private:
    struct Times
    {
        double median = 0;
        double lowest = 0;
        double highest = 0;
    };
    std::map<std::string, Times> m_times;
};

// The arguments with the defaults first: a flag the user gives comes later and wins.
std::vector<char *> withDefaults(int argc, char **argv)
{
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char *> arguments{argv[0], repetitions, interleaved, aggregatesOnly};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    prepareApplication(application);
    PathTimer::countQtWarnings();
    Screen screen;

    benchmark::RegisterBenchmark("ParseAllContent", ParseAllContent)->Unit(benchmark::kMillisecond);
    for (const Path &path : Paths) {
        for (const auto &[suffix, function] :
             {std::pair{"/trainer", path.trainer}, std::pair{"/qt-only", path.qtOnly}}) {
            const std::string name = path.name + std::string(suffix);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&screen, name, window = QString::fromLatin1(path.window),
                                          function](benchmark::State &state) {
                                             PathTimer timer(state, screen, name, window);
                                             function(timer);
                                         })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime()
                ->ComputeStatistics("lowest", lowest)
                ->ComputeStatistics("highest", highest);
        }
    }
    std::vector<char *> arguments = withDefaults(argc, argv);
    int count = int(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return PathTimer::faults().empty() ? 0 : 1;
}
