#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Build and CI time on fresh clones of the committed HEAD, as CI and a newcomer meet them:
#   cold  `.ci/run` with an empty compiler cache (a new CI machine)      goal: 12 min
#   warm  `.ci/run` with the cache this machine's own builds left, or after `cold` with the
#         cache that cold run filled (a session's check of the commit it built)  goal:  6 min
#   run   `./run` with an empty cache, until the main window is mapped    goal:  2 min
#   steps the builds of `.ci/run` and `./run` one by one with the compiler cache off, so that
#         the cache's state does not matter: release (./run's targets, then the rest), dev
#         (everything ./test builds) and fuzz (fuzz/run.sh's targets)
#   bench/ci_time.sh [cold|warm|run|steps]...     (default: cold warm run, in that order)
# The packages must already be installed (a first `./test` does that); each figure is
# wall-clock seconds on this machine, which should be otherwise idle.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh"
scratch="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

fresh_clone() {
    rm -rf "$scratch/clone"
    git clone -q "$here" "$scratch/clone"
}

# Prints the seconds COMMAND... takes in the fresh clone; its output goes to a log.
timed() {
    local log="$1"
    shift
    local start end
    start="$(date +%s.%N)"
    if ! (cd "$scratch/clone" && "$@") >"$log" 2>&1; then
        echo "failed: $* (log: $log)" >&2
        tail -20 "$log" >&2
        return 1
    fi
    end="$(date +%s.%N)"
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f\n", e - s }'
}

report() { # name seconds goal-minutes
    awk -v n="$1" -v s="$2" -v g="$3" 'BEGIN {
        printf "%-6s %6.0f s  (%5.1f min; goal %2d min) %s\n", n, s, s / 60, g,
               (s <= g * 60 ? "OK" : "OVER")
    }'
}

ci_run() { # cache folder, or empty for the machine's own cache
    fresh_clone
    local env=(env CI=true)
    [ -n "$1" ] && env+=(CCACHE_DIR="$1")
    timed "$scratch/ci-$2.log" "${env[@]}" bash .ci/run
}

first_window() {
    fresh_clone
    Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$scratch/display")"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    mkdir -p "$scratch/home" "$scratch/cache"
    local start end
    start="$(date +%s.%N)"
    (cd "$scratch/clone" && HOME="$scratch/home" CCACHE_DIR="$scratch/cache" ./run) \
        >"$scratch/run.log" 2>&1 &
    local run=$!
    pids+=($run)
    until xwininfo -root -tree 2>/dev/null | grep -q '"Lumora'; do
        kill -0 "$run" 2>/dev/null || { echo "./run ended early:" >&2; tail "$scratch/run.log" >&2; return 1; }
        sleep 0.5
    done
    end="$(date +%s.%N)"
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.0f\n", e - s }'
}

# One build step with the cache off: its seconds and the machine's load before and after, as
# the machine this runs on is rarely idle.
build_step() { # name preset [targets...]
    local name="$1" preset="$2"
    shift 2
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    local load0 seconds
    load0="$(cut -d' ' -f1 /proc/loadavg)"
    (cd "$scratch/clone" && cmake --preset "$preset" >/dev/null)
    seconds="$(timed "$scratch/$name.log" env CCACHE_DISABLE=1 \
        cmake --build --preset "$preset" "${targets[@]}")"
    printf '%-14s %5d s  (load %s .. %s)\n' "$name" "$seconds" "$load0" \
        "$(cut -d' ' -f1 /proc/loadavg)"
}

build_steps() {
    fresh_clone
    build_step release-run release lumora starter_lamps
    build_step release-rest release
    build_step dev dev
    build_step fuzz fuzz fuzz_project_file fuzz_project_pages fuzz_settings_file \
        fuzz_options_file fuzz_lock_file fuzz_lamp_file fuzz_lamp_csv fuzz_lamp_csv_file \
        fuzz_number_text fuzz_photometry fuzz_report_arguments fuzz_lumora_arguments
}

what=("$@")
[ ${#what[@]} -eq 0 ] && what=(cold warm run)
for w in "${what[@]}"; do
    case "$w" in
    cold) mkdir -p "$scratch/empty-cache"
          report cold "$(ci_run "$scratch/empty-cache" cold)" 12 ;;
    warm) cache=""
          [ -d "$scratch/empty-cache" ] && cache="$scratch/empty-cache"
          report warm "$(ci_run "$cache" warm)" 6 ;;
    run) report ./run "$(first_window)" 2 ;;
    steps) build_steps ;;
    *) echo "usage: bench/ci_time.sh [cold|warm|run|steps]..." >&2; exit 64 ;;
    esac
done
