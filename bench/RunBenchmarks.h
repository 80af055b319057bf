#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks chosen on the command line. The caller first makes the
// Qt application its benchmarks need (widgets or core) and sets up their
// environment, which differ from program to program.
inline int RunBenchmarks(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
