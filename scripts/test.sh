#!/usr/bin/env bash
# Sets up the machine, builds everything, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/check-format.sh
# The naming check reads only the compile commands: it runs beside the build.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=clang++
python3 scripts/check-naming.py build &
naming_check=$!
bash scripts/build.sh build
wait "$naming_check"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)")
# The script engine's and the file readers' tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a second build folder
# where only their programs are built, so that the sanitizer build cannot
# break unseen; and the fuzz targets, which are built there on the same
# objects.
fuzz_targets="fuzz_value_file fuzz_ini_file fuzz_automation_text fuzz_engine_readers fuzz_vbscript_parser \
fuzz_saved_game fuzz_dialogue_file fuzz_avi_header fuzz_cursor_file fuzz_project_readers fuzz_game_folder \
fuzz_inventory_files fuzz_plugin_file fuzz_control_library"
SANITIZE_TARGETS="vbs test_vbscript_language test_vbscript_control test_vbscript_builtins test_automation \
test_system test_control_registration test_savegames $fuzz_targets" bash scripts/sanitize.sh
