#!/usr/bin/env bash
# Builds the player, its tests and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-sanitize (further arguments go to
# CMake) and runs the whole suite there, headless, the fuzz targets among it. Leak reports that start
# inside the libraries under the player (libmpv, libdbus, fontconfig...) are
# suppressed (scripts/sanitize-leaks.supp); any other report fails its test.
# JOBS sets the parallelism (default: all cores). SANITIZE_TARGETS, a list of
# test programs, builds only those and runs only their tests (each test is
# labelled with the program it runs; a fuzz target with its own name and with
# `fuzz`, the target that builds every fuzz target), as CI does. A warning
# stops the build, as in CI's ordinary build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=build-sanitize
jobs=${JOBS:-$(nproc)}
targets=${SANITIZE_TARGETS:-}
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DPLAYER_SANITIZE=ON -DPLAYER_BUILD_FUZZERS=ON -DPLAYER_BUILD_BENCHMARKS=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
if [[ -n $targets ]]; then
    # shellcheck disable=SC2086 # one target a word
    cmake --build "$dir" -j "$jobs" --target $targets
else
    cmake --build "$dir" -j "$jobs"
fi
export QT_QPA_PLATFORM=offscreen
# The libraries under the player (Qt, libmpv and its decoders, GLib) are not
# built with the sanitizers: string checks that assume the whole program was
# (strict_string_checks) would stop a test for what is not the player's own.
# The player's own crash handler puts the desktop's display mode back and
# then lets the signal end the program; the sanitizer's handler of SIGSEGV
# would replace that end by a report and an exit (handle_segv=0). Bad
# accesses are still reported where the sanitizer checks them.
# A sanitized program's stack frames are several times larger: the tests get
# a stack to match, so that scripts reach the recursion depths they reach in
# an ordinary build.
ulimit -s 65536 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:handle_segv=0
export LSAN_OPTIONS=suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$dir"
if [[ -n $targets ]]; then
    ctest --output-on-failure -j "$jobs" -L "^(${targets// /|})\$"
else
    ctest --output-on-failure -j "$jobs"
fi
