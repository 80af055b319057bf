#!/usr/bin/env bash
# Sets up the machine, builds everything, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/check-format.sh
# CI builds at the optimisation of an ordinary build but without debug
# information, which would cost an eighth of the compile time and most of the
# link time of a hundred programs that are built to be run once; LLVM's linker
# links them faster still. A test that crashes is rerun by hand with a build
# of its own. A warning of the compiler CI uses stops the build.
build_options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DPLAYER_LINK_WITH_LLD=ON
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
# The naming check reads only the compile commands: it runs beside the build.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${build_options[@]}"
python3 scripts/check-naming.py build &
naming_check=$!
bash scripts/build.sh build "${build_options[@]}"
wait "$naming_check"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)")
# The script engine's and the file readers' tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a second build folder
# where only their programs are built, so that the sanitizer build cannot
# break unseen; and the fuzz targets, which are built there on the same
# objects: `fuzz` builds them all, and its label marks their tests. Each fuzz
# target fuzzes for a few seconds: a longer hunt is left to a run by hand
# (PLAYER_FUZZ_SECONDS).
SANITIZE_TARGETS="vbs test_vbscript_language test_vbscript_control test_vbscript_builtins test_automation \
test_system test_control_registration test_savegames fuzz" bash scripts/sanitize.sh \
    -DPLAYER_FUZZ_SECONDS=5 -DPLAYER_LINK_WITH_LLD=ON
