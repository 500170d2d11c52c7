#!/usr/bin/env bash
# One End Turn through the whole game window, painted, from the click to the pixels on an X
# server (end_turn_window_bench on an Xvfb of its own, x_session.sh), with the Events and
# Scoreboard tab shown against the Construction tab, pair by pair: each pair runs both, the
# first of the two alternating, and gives the ratio Events / Construction of the real time.
# usage: bench/end_turn_tabs_timing.sh BUILD_DIR [PAIRS] [CPU] [SERVER_CPUS]
#   CPU (e.g. 6) pins both runs to that core, SERVER_CPUS (e.g. 7) the X server.
set -u
build=$(readlink -f "${1:-build}")
pairs=${2:-9}
cpu=${3:-}
pin=()
[ -n "$cpu" ] && pin=(taskset -c "$cpu")
. "$(dirname "$0")/x_timing.sh"
x_timing_build "$build"
x_session_start --server-cpus "${4:-}" || exit 1
# Milliseconds of one End Turn with tab $1 shown, click to pixels.
one() {
  "${pin[@]}" "$build/end_turn_window_bench" \
    --benchmark_filter="paint:1/tab:$1\$" --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_/ {printf "%.4f\n", $3 / 1e6}'
}
. "$(dirname "$0")/pairs.sh"
measure_a() { one 1; }
measure_b() { one 6; }
run_pairs "$pairs" "Construction tab" "Events tab" ms
