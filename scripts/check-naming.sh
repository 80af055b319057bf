#!/usr/bin/env bash
# Fails when a name breaks the naming rules of .clang-tidy. Needs a configured
# build folder (default ./build) for its compile commands; the build itself
# need not have run, so CI starts this beside the build. CHECK_JOBS sets how
# many files are read at once (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
checked=()
for file in $(git ls-files -- ':(glob)**/*.cpp'); do
    if grep -q "\"file\": \"$PWD/$file\"" "$build/compile_commands.json"; then
        checked+=("$file")
    fi
done

# One file per clang-tidy: a run over several files reports a header's names
# once only, and a slow file does not hold back the others.
findings=$(printf '%s\0' "${checked[@]}" |
    xargs -0 -n 1 -P "${CHECK_JOBS:-$(nproc)}" clang-tidy -p "$build" --quiet 2>/dev/null |
    grep -E '^/[^ ]+:[0-9]+:[0-9]+: (warning|error): ' || true)
# A header read through an include view is named by its place in the tree.
findings=$(while IFS=: read -r path rest; do
    if [[ -n $path ]]; then echo "$(realpath --relative-to=. "$path"):$rest"; fi
done <<<"$findings" | sort -u)
if [[ -n $findings ]]; then
    echo "$findings"
    echo "$(wc -l <<<"$findings") names break the rules of .clang-tidy"
    exit 1
fi
