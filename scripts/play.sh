#!/usr/bin/env bash
# Sets up the machine, builds, and starts the sample game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
cd build/sample-game
exec ./run
