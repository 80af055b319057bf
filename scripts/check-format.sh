#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the style of .clang-format,
# includes sorted within their blocks among it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- ':(glob)**/*.cpp' ':(glob)**/*.h' | xargs -0 clang-format --dry-run --Werror
