#!/usr/bin/env bash
# Sets up the machine, builds everything, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/check-format.sh
# The naming check reads only the compile commands: it runs beside the build.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPLAYER_BUILD_FUZZERS=ON
bash scripts/check-naming.sh build &
naming_check=$!
bash scripts/build.sh build -DPLAYER_BUILD_FUZZERS=ON
wait "$naming_check"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)")
# The script engine's and the file readers' tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a second build folder
# where only their programs are built, so that the sanitizer build cannot
# break unseen.
SANITIZE_TARGETS="vbs test_vbscript_language test_vbscript_control test_vbscript_builtins test_automation \
test_system test_control_registration test_savegames" bash scripts/sanitize.sh
