#!/bin/bash
# Times the engine's `vbs` runner and Wine's script host on the same
# workloads, side by side in one run, and prints the ratio for each.
#
#   bash bench/vbs/compare.sh [build-dir] [rounds]   (default: build, 6)
#
# Each workload of this folder defines Ops and Sub Main; the file run here
# adds a stand-in for the host object, calls Main once and prints the time
# Main took, read with Timer inside the script. Every round runs each
# workload once under each engine, one after the other, both pinned to the
# same processor (PIN_CPU, by default the last one), and takes two figures:
# the whole process from start to exit, as a user running the script waits
# for it, and the time inside the script, start-up left out. The workloads
# are sized so that each takes Wine seconds. The median of
# the rounds counts. The workloads keep their strings and arrays short, so
# that neither engine's cost per step grows with the size of its data.
# Wine runs in its own prefix (WINEPREFIX, by default one under ~/.cache),
# with its server kept running for the whole run so that no round pays for
# starting it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
rounds="${2:-6}"
vbs="$build/bin/vbs"
[ -x "$vbs" ] || { echo "no vbs runner at $vbs (build the vbs target)" >&2; exit 2; }
command -v wine >/dev/null || { echo "wine is not installed" >&2; exit 2; }
export WINEPREFIX="${WINEPREFIX:-$HOME/.cache/vbs-compare-wine}" WINEDEBUG=-all
unset DISPLAY
cpu="${PIN_CPU:-$(($(nproc) - 1))}"
work="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
wineserver -p
wine cmd.exe /c exit >/dev/null 2>&1 || true

# This shell and everything it starts run on the one processor.
taskset -cp "$cpu" $$ >/dev/null

# Runs one engine on one script; prints "<process ms> <in-script ms>". The
# clock is the shell's own, read just before the engine starts and just
# after it ends, so no other process's start-up is counted. Only the
# script's figure counts from its output: a crash report of Wine's is left
# out.
timed() {
    local start end inside
    start=${EPOCHREALTIME/./}
    "$@" >"$work/output" 2>/dev/null || true
    end=${EPOCHREALTIME/./}
    inside=$(tr -d '\r' <"$work/output" | grep -E '^[0-9]+$' | tail -1 || true)
    echo "$(((end - start) / 1000)) ${inside:-failed}"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "failed"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {
    if [ "$1" = failed ] || [ "$2" = failed ]; then echo "-"; else echo "$2 / ($1 + 0.5)" | bc -l | xargs printf '%.1fx'; fi
}

workloads=(int_loop string_build function_calls array_work object_calls)
for w in "${workloads[@]}"; do
    {
        printf 'Class HostStandIn\n    Public Value\nEnd Class\nDim Host\nSet Host = New HostStandIn\nHost.Value = 0\n'
        cat "$here/$w.vbs"
        printf '\nDim start_\nstart_ = Timer\nMain\nWScript.Echo CLng((Timer - start_) * 1000)\n'
    } > "$work/$w.vbs"
    : > "$work/$w.vbs.times"
done

for ((round = 1; round <= rounds; ++round)); do
    for w in "${workloads[@]}"; do
        read -r vbs_process vbs_inside < <(timed "$vbs" "$work/$w.vbs")
        read -r wine_process wine_inside < <(timed wine cscript.exe //nologo "$(winepath -w "$work/$w.vbs")")
        echo "$vbs_process $vbs_inside $wine_process $wine_inside" >> "$work/$w.vbs.times"
    done
done

echo "median of $rounds rounds, pinned to processor $cpu; times in ms"
printf '%-16s %10s %10s %8s   %10s %10s %8s\n' workload "vbs proc" "wine proc" ratio "vbs in" "wine in" ratio
for w in "${workloads[@]}"; do
    t="$work/$w.vbs.times"
    vp=$(awk '{ print $1 }' "$t" | median)
    vi=$(awk '$2 != "failed" { print $2 }' "$t" | median)
    wp=$(awk '{ print $3 }' "$t" | median)
    wi=$(awk '$4 != "failed" { print $4 }' "$t" | median)
    printf '%-16s %10s %10s %8s   %10s %10s %8s\n' "$w" "$vp" "$wp" "$(ratio "$vp" "$wp")" \
        "$vi" "$wi" "$(ratio "$vi" "$wi")"
done
