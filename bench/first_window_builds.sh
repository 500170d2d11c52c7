#!/usr/bin/env bash
# The game's first window from two builds, pair by pair under one Xvfb: each pair starts both
# programs one after the other, the first of the two alternating, each pinned to one of two
# cores and the cores swapped pair by pair, and takes the time from the process start to the X
# server's map of its first window (first_map). Each game starts from a fresh copy of its
# build's folder with its media module and music, as a player's does.
# usage: bench/first_window_builds.sh BUILD_A BUILD_B [PAIRS] [CORE_1,CORE_2]
set -u
build_a=$(readlink -f "$1")
build_b=$(readlink -f "$2")
pairs=${3:-15}
cores=${4:-6,7}
if [ "${FIRST_WINDOW_ON_X:-}" != 1 ]; then
  FIRST_WINDOW_ON_X=1 exec taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
core_1=${cores%,*}
core_2=${cores#*,}
# The timer from whichever build has its benchmarks.
first_map="$build_b/first_map"
[ -x "$first_map" ] || first_map="$build_a/first_map"
[ -x "$first_map" ] || { echo "neither build has first_map (build with VELMORA_BENCH=ON)"; exit 1; }
folders=()
fresh_copy() {
  local folder
  folder=$(mktemp -d)
  cp -r "$1/bin"/. "$folder"/
  rm -rf "$folder"/languages "$folder"/profiles "$folder"/realmlings "$folder"/saves \
    "$folder"/Objects "$folder"/config.ini "$folder"/.velmora.lock
  folders+=("$folder")
  echo "$folder"
}
game_a=$(fresh_copy "$build_a")
game_b=$(fresh_copy "$build_b")
trap 'rm -rf "${folders[@]}"' EXIT
# One start of each before timing, so that both find their libraries in the page cache.
"$first_map" "$game_a/velmora" >/dev/null; "$first_map" "$game_b/velmora" >/dev/null
. "$(dirname "$0")/pairs.sh"
# The measures run in subshells: the count of starts so far is kept in a file.
starts=$(mktemp)
folders+=("$starts")
echo 0 > "$starts"
core_for() {
  # a takes the first core in odd pairs, b in even ones
  local turn
  turn=$(($(cat "$starts") + 1))
  echo "$turn" > "$starts"
  local pair=$(((turn + 1) / 2))
  if [ $(((pair + $1) % 2)) -eq 1 ]; then echo "$core_1"; else echo "$core_2"; fi
}
measure_a() { taskset -c "$(core_for 0)" "$first_map" "$game_a/velmora"; }
measure_b() { taskset -c "$(core_for 1)" "$first_map" "$game_b/velmora"; }
run_pairs "$pairs" "first build" "second build" s
