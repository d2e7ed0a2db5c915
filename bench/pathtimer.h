#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

class Screen;

// Times a path: each pass from its first step until the window the path shows has been painted,
// then, untimed, the screen comes to rest. A path whose window never comes up, or during which
// Qt printed a warning, is a fault: listed at the end of the run, which then fails. (Google
// Benchmark 1.7 cannot skip some repetitions of a benchmark and not others: its statistics then
// read the skipped run and crash.)
//
// To see where a pass's time goes: valgrind --tool=callgrind --toggle-collect='PathTimer::timed*'
// counts the timed part of the passes alone.
class PathTimer
{
public:
    PathTimer(benchmark::State &state, Screen &screen, std::string name, QString window);
    ~PathTimer();
    PathTimer(const PathTimer &) = delete;
    PathTimer &operator=(const PathTimer &) = delete;

    // The passes, as Google Benchmark counts them: for (auto _ : path). The screen comes to rest
    // before the first, so that nothing of the setting up is timed.
    benchmark::State::StateIterator begin();
    benchmark::State::StateIterator end() { return m_state.end(); }

    // One pass: the work, timed until the path's window has been painted.
    void toPainted(const std::function<void()> &work);
    // A step between passes, untimed.
    void untimed(const std::function<void()> &work);

    // Counts Qt's warnings from now on; the offscreen platform's notes are left out.
    static void countQtWarnings();
    static const std::map<std::string, std::string> &faults();

private:
    void timed(const std::function<void()> &work);
    void settle();
    void fault(const std::string &what);

    benchmark::State &m_state;
    Screen &m_screen;
    std::string m_name;
    QString m_window;
    int m_warningsBefore;
};
