#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: starts Lumora and a bare Qt program (main window with menu bar,
# toolbar, status bar and MDI area, maximized) in turn on one Xvfb display with openbox,
# RUNS times each, alternating (default 15, after one warm-up run each), and prints the medians
# of the time from start to the main window's mapping and to its first paint, and their ratios.
#   bench/startup.sh [RUNS]
# Goal: Lumora's main window mapped within 1.05 times the bare program's (run on an idle
# machine: a busy one spreads the figures by more than the goal's margin).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-15}"
"$here/scripts/deps.sh"
cd "$here"
cmake --preset bench >/dev/null
cmake --build --preset bench --target lumora starter_lamps bare_window startup_probe >/dev/null
bin="$here/build/bench"

scratch="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Lumora in a home of its own: its data folder and starter database are made on the warm-up.
mkdir -p "$scratch/home" "$scratch/work"
probe() {
    (cd "$scratch/work" && HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch" \
        "$bin/bench/startup_probe" "$@" 2>/dev/null)
}
probe "$bin/bench/bare_window" >/dev/null
probe "$bin/src/app/lumora" >/dev/null
: >"$scratch/bare"
: >"$scratch/lumora"
for _ in $(seq "$runs"); do
    probe "$bin/bench/bare_window" >>"$scratch/bare"
    probe "$bin/src/app/lumora" >>"$scratch/lumora"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_paint="$(awk '{ print $2 }' "$scratch/bare" | median)"
lumora_paint="$(awk '{ print $2 }' "$scratch/lumora" | median)"
bare_map="$(awk '{ print $1 }' "$scratch/bare" | median)"
lumora_map="$(awk '{ print $1 }' "$scratch/lumora" | median)"
awk -v bp="$bare_paint" -v lp="$lumora_paint" -v bm="$bare_map" -v lm="$lumora_map" -v n="$runs" 'BEGIN {
    printf "start to main window mapped and first painted, median of %d runs:\n", n
    printf "  bare Qt program:  mapped %7.1f ms   painted %7.1f ms\n", bm, bp
    printf "  Lumora:           mapped %7.1f ms   painted %7.1f ms\n", lm, lp
    rm = lm / bm
    printf "ratio mapped:  %.3f (goal: at most 1.05) %s\n", rm, (rm <= 1.05 ? "OK" : "OVER")
    printf "ratio painted: %.3f\n", lp / bp
}'
