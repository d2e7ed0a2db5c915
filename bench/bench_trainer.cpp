// Timings of the paths a candidate feels: start-up parsing, opening a question window,
// moving to the next question and choosing one from the panel. Runs offscreen.

#include "app/program.h"
#include "bank/questionbank.h"
#include "platform/recordingdesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Trainer;

namespace {

const QuestionBank &bank()
{
    static const QuestionBank content = QuestionBank::builtIn();
    return content;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ParseAllContent(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionBank::builtIn());
}
BENCHMARK(ParseAllContent)->Unit(benchmark::kMillisecond);

void CreateAndShowQuestionWindow(benchmark::State &state)
{
    RecordingDesktop desktop;
    Program program(desktop, bank());
    program.host().touch("Form10");
    for (auto _ : state) {
        program.host().show("Form48");
        state.PauseTiming();
        program.host().unload("Form48");
        program.host().unload("Form49");
        flushDeletes();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateAndShowQuestionWindow)->Unit(benchmark::kMicrosecond);

void NextQuestionClick(benchmark::State &state)
{
    RecordingDesktop desktop;
    Program program(desktop, bank());
    program.host().show("Form48");
    auto *next = program.host().control<QAbstractButton>("Form48", "Command1(0)");
    for (auto _ : state) {
        program.state().currentQuestion = 1;
        QTest::mouseClick(next, Qt::LeftButton);
    }
}
BENCHMARK(NextQuestionClick)->Unit(benchmark::kMicrosecond);

void NumberClick(benchmark::State &state)
{
    RecordingDesktop desktop;
    Program program(desktop, bank());
    program.host().show("Form48");
    auto *number = program.host().control<QLabel>("Form49", "Label35"); // number 16
    for (auto _ : state) {
        state.PauseTiming();
        program.host().show("Form49");
        state.ResumeTiming();
        QTest::mouseClick(number, Qt::LeftButton, {}, number->rect().center());
    }
}
BENCHMARK(NumberClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    prepareApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
