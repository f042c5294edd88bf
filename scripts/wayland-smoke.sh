#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wayland smoke test: starts Weston without a screen (headless backend) in a runtime folder of
# its own, runs the wayland_smoke probe on it with QT_QPA_PLATFORM=wayland (the program starts,
# opens the project dialog and quits cleanly), then starts lumora itself with no X display and
# no platform chosen, which must come up on Wayland rather than stop. Stops Weston afterwards.
#   scripts/wayland-smoke.sh [BUILD_DIR]      (default build/dev, as ./test builds it)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/dev}"
probe="$build/tests/app/wayland_smoke"
program="$build/src/app/lumora"
for f in "$probe" "$program"; do
    [ -x "$f" ] || { echo "wayland-smoke: $f is not built" >&2; exit 1; }
done

scratch="$(mktemp -d)"
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$scratch/home" "$scratch/config"
socket="lumora-smoke"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --width=1280 --height=1024 >"$scratch/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "wayland-smoke: weston did not start" >&2
    cat "$scratch/weston.log" >&2
    exit 1
fi

# The programs in a home of their own, with nothing of X around them. The headless compositor
# has no seat (no keyboard), and Qt 6.4's Wayland text input then reads a missing input device
# as soon as a field draws its cursor; a desktop always has a seat, so the smoke test takes the
# toolkit's plain compose input instead.
run() {
    env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE HOME="$scratch/home" \
        XDG_CONFIG_HOME="$scratch/config" WAYLAND_DISPLAY="$socket" QT_IM_MODULE=compose \
        ASAN_OPTIONS=detect_leaks=0 "$@"
}

status=0
(cd "$scratch/home" && run env QT_QPA_PLATFORM=wayland timeout 120 "$probe") || status=$?
if [ "$status" -ne 0 ]; then
    echo "wayland-smoke: the probe failed ($status)" >&2
    exit 1
fi

# lumora on its own: still running after a few seconds means it found its platform; then it
# is ended (its own quitting is what the probe checked).
status=0
(cd "$scratch/home" && run timeout 8 "$program" 2>"$scratch/lumora.err") || status=$?
if [ "$status" -ne 124 ]; then
    echo "wayland-smoke: lumora ended by itself ($status) instead of running on Wayland:" >&2
    cat "$scratch/lumora.err" >&2
    exit 1
fi
echo "wayland-smoke: lumora runs on Wayland"
