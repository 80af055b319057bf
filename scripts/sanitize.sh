#!/usr/bin/env bash
# Builds the player and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-sanitize (further arguments go to
# CMake) and runs the whole suite there, headless. Leak reports that start
# inside libmpv's own threads are suppressed (scripts/sanitize-leaks.supp);
# any other report fails its test. JOBS sets the parallelism (default: all
# cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=build-sanitize
jobs=${JOBS:-$(nproc)}
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DPLAYER_SANITIZE=ON -DPLAYER_BUILD_FUZZERS=OFF -DPLAYER_BUILD_BENCHMARKS=OFF "$@"
cmake --build "$dir" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$dir"
ctest --output-on-failure -j "$jobs"
