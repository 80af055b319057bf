#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the style of .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
# Folders whose includes are not sorted yet: checked in every other respect
# until `clang-format -i` has sorted them, then taken off this list.
unsorted_folders=(run tests)

sorted=(':(glob)**/*.cpp' ':(glob)**/*.h')
unsorted=()
for folder in "${unsorted_folders[@]}"; do
    sorted+=(":(exclude)$folder")
    unsorted+=(":(glob)$folder/**/*.cpp" ":(glob)$folder/**/*.h")
done
git ls-files -z -- "${sorted[@]}" | xargs -0 clang-format --dry-run --Werror
git ls-files -z -- "${unsorted[@]}" | xargs -0 clang-format --dry-run --Werror --sort-includes=false
