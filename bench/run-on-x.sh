#!/usr/bin/env bash
# Runs the benchmarks on a real X display under a window manager: starts Xvfb and openbox on the
# display given, runs the benchmark binary there with any further arguments, and ends what it
# started. Usage: bench/run-on-x.sh :82 build/release/bench/bench_trainer [--benchmark_...]
set -euo pipefail
display=$1
binary=$2
shift 2

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
# Xvfb is up once a client can read its description.
for _ in $(seq 100); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null' EXIT
# openbox is up once it has claimed the screen's window manager selection.
for _ in $(seq 100); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

DISPLAY=$display QT_QPA_PLATFORM=xcb "$binary" "$@"
