#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <ctime>
#include <functional>

// The processor time this process has used, in seconds.
inline double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs `play`, which returns when the media ends (it may give up by the wall
// clock it is handed), and reports the wall time as the iteration's time and
// the processor time it took as a share of one core.
inline void measureProcessorShare(benchmark::State &state,
                                  const std::function<void(const QElapsedTimer &)> &play) {
    QElapsedTimer wall;
    const double cpuStart = processorSeconds();
    wall.start();
    play(wall);
    const double cpu = processorSeconds() - cpuStart;
    const double seconds = wall.elapsed() / 1000.0;
    state.SetIterationTime(seconds);
    state.counters["processor_share"] = cpu / seconds;
    state.counters["wall_seconds"] = seconds;
}
