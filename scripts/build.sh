#!/usr/bin/env bash
# Configures and builds everything into ./build. Clang builds the fuzz targets too.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPLAYER_BUILD_FUZZERS=ON
cmake --build build -j "$(nproc)"
