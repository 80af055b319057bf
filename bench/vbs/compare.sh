#!/bin/bash
# Times the engine's `vbs` runner and Wine's script host on the same
# workloads, side by side in one run, and prints the ratio for each.
#
#   bash bench/vbs/compare.sh [build-dir]      (default: build)
#
# Each workload of this folder defines Ops and Sub Main; the file run here
# adds a stand-in for the host object and times calls of Main inside the
# script with Timer, so start-up is left out on both sides. The best of
# three calls counts. Wine runs in its own prefix (WINEPREFIX, by default
# one under ~/.cache).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
vbs="$build/bin/vbs"
[ -x "$vbs" ] || { echo "no vbs runner at $vbs (build the vbs target)" >&2; exit 2; }
command -v wine >/dev/null || { echo "wine is not installed" >&2; exit 2; }
export WINEPREFIX="${WINEPREFIX:-$HOME/.cache/vbs-compare-wine}" WINEDEBUG=-all
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '%-16s %12s %12s %8s\n' workload "vbs (ms)" "wine (ms)" ratio
for w in int_loop string_build function_calls array_work object_calls; do
    {
        printf 'Class HostStandIn\n    Public Value\nEnd Class\nDim Host\nSet Host = New HostStandIn\nHost.Value = 0\n'
        cat "$here/$w.vbs"
        printf '\nDim best_, round_, start_, spent_\nbest_ = -1\n'
        printf 'For round_ = 1 To 3\n    start_ = Timer\n    Main\n    spent_ = Timer - start_\n'
        printf '    If best_ < 0 Or spent_ < best_ Then best_ = spent_\nNext\nWScript.Echo CLng(best_ * 1000)\n'
    } > "$work/$w.vbs"
    # Only the figure counts: a crash report of Wine's is left out.
    ms_vbs=$("$vbs" "$work/$w.vbs" | tr -d '\r' | grep -E '^[0-9]+$' | tail -1 || true)
    ms_wine=$(wine cscript.exe //nologo "$(winepath -w "$work/$w.vbs")" 2>/dev/null | tr -d '\r' |
        grep -E '^[0-9]+$' | tail -1 || true)
    if [ -z "$ms_wine" ]; then
        printf '%-16s %12s %12s %8s\n' "$w" "$ms_vbs" failed -
        continue
    fi
    ratio=$(echo "$ms_wine / ($ms_vbs + 0.5)" | bc -l)
    printf '%-16s %12s %12s %7.1fx\n' "$w" "$ms_vbs" "$ms_wine" "$ratio"
done
