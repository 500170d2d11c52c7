#!/usr/bin/env bash
# CPU time of one End Turn through the whole game window, painted, with the Events and Scoreboard tab shown
# against the Construction tab, pair by pair (end_turn_window_bench, offscreen): each pair runs
# both, the first of the two alternating, and gives the ratio Events / Construction.
# usage: bench/end_turn_tabs_timing.sh BUILD_DIR [PAIRS] [CPU]
#   CPU (e.g. 2) pins both runs to that core.
set -u
build=$(readlink -f "${1:-build}")
pairs=${2:-9}
cpu=${3:-}
pin=()
[ -n "$cpu" ] && pin=(taskset -c "$cpu")
# Milliseconds of one End Turn with tab $1 shown.
one() {
  QT_QPA_PLATFORM=offscreen "${pin[@]}" "$build/end_turn_window_bench" \
    --benchmark_filter="paint:1/tab:$1\$" --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_/ {printf "%.4f\n", $4 / 1e6}'
}
. "$(dirname "$0")/pairs.sh"
measure_a() { one 1; }
measure_b() { one 6; }
run_pairs "$pairs" "Construction tab" "Events tab" ms
