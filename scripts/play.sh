#!/usr/bin/env bash
# Sets up the machine, builds the player, and starts the sample game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh build-play -DPLAYER_BUILD_TESTS=OFF -DPLAYER_BUILD_BENCHMARKS=OFF
cd build-play/sample-game
exec ./run
