#!/usr/bin/env bash
# The game's first window against a bare Qt message box with the same text (bare_notice), pair
# by pair under one Xvfb: each pair starts both programs one after the other, the first of the
# two alternating, and takes the time from the process start to the X server's map of its first
# window (first_map). Both come from the same build.
# usage: bench/first_window_timing.sh BUILD_DIR [PAIRS] [CPUS]
#   CPUS (e.g. 6,7) pins the X server and both programs with taskset.
set -u
build=$(readlink -f "${1:-build}")
pairs=${2:-9}
cpus=${3:-}
if [ "${FIRST_WINDOW_ON_X:-}" != 1 ]; then
  pin=()
  [ -n "$cpus" ] && pin=(taskset -c "$cpus")
  FIRST_WINDOW_ON_X=1 exec "${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
# The game from a fresh copy of its folder: first start, no settings, no lock.
game=$(mktemp -d)
cp -r "$build/bin"/. "$game"/
rm -rf "$game"/languages "$game"/profiles "$game"/realmlings "$game"/saves "$game"/Objects \
  "$game"/config.ini "$game"/.velmora.lock
bare="$build/bare_notice"
first_map="$build/first_map"
# One start of each before timing, so that both find their libraries in the page cache.
"$first_map" "$bare" >/dev/null; "$first_map" "$game/velmora" >/dev/null
. "$(dirname "$0")/pairs.sh"
measure_a() { "$first_map" "$bare"; }
measure_b() { "$first_map" "$game/velmora"; }
run_pairs "$pairs" "bare message box" "game's notice" s
rm -rf "$game"
