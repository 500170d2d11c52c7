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
constructions=(); events=(); ratios=()
for i in $(seq 1 "$pairs"); do
  if [ $((i % 2)) -eq 1 ]; then c=$(one 1); e=$(one 6); else e=$(one 6); c=$(one 1); fi
  constructions+=("$c"); events+=("$e")
  ratios+=("$(echo "scale=4; $e / $c" | bc)")
  echo "pair $i: Construction $c ms, Events $e ms"
done
summary() {
  local label=$1; shift
  printf '%s' "$label"
  printf '%s\n' "$@" | sort -n |
    awk '{a[NR]=$1} END {printf " min %.4f  median %.4f  max %.4f\n", a[1], a[int((NR+1)/2)], a[NR]}'
}
summary "Construction tab (ms):" "${constructions[@]}"
summary "Events tab (ms):      " "${events[@]}"
summary "Events / Construction:" "${ratios[@]}"
