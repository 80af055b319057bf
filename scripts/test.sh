#!/usr/bin/env bash
# Sets up the machine, builds everything, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/check-format.sh
bash scripts/build.sh build -DPLAYER_BUILD_FUZZERS=ON
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)"
