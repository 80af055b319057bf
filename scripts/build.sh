#!/usr/bin/env bash
# Configures and builds into the folder given (default ./build); further
# arguments go to CMake. The fuzz targets are built by scripts/sanitize.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ "$@"
cmake --build "$dir" -j "$(nproc)"
