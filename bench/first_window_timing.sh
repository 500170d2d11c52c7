#!/usr/bin/env bash
# The game's first window against a bare Qt message box with the same text (bare_notice), pair
# by pair on one X server of its own (x_session.sh, no window manager): each pair starts both
# programs one after the other, the first of the two alternating, and takes the time from the
# process start to the X server's map of its first window (first_map). Both come from the same
# build.
# usage: bench/first_window_timing.sh BUILD_DIR [PAIRS] [CPUS] [SERVER_CPUS]
#   CPUS (e.g. 6) pins both programs with taskset, SERVER_CPUS (e.g. 7) the X server.
set -u
build=$(readlink -f "${1:-build}")
pairs=${2:-9}
cpus=${3:-}
. "$(dirname "$0")/x_timing.sh"
x_timing_build "$build"
x_session_start --server-cpus "${4:-}" || exit 1
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
# The game from a fresh copy of its folder: first start, no settings, no lock.
game=$(mktemp -d)
x_at_end 'rm -rf "$game"'
cp -r "$build/bin"/. "$game"/
rm -rf "$game"/languages "$game"/profiles "$game"/realmlings "$game"/saves "$game"/Objects \
  "$game"/config.ini "$game"/.velmora.lock
bare="$build/bare_notice"
first_map="$build/first_map"
# One start of each before timing, so that both find their libraries in the page cache.
"${pin[@]}" "$first_map" "$bare" >/dev/null; "${pin[@]}" "$first_map" "$game/velmora" >/dev/null
. "$(dirname "$0")/pairs.sh"
measure_a() { "${pin[@]}" "$first_map" "$bare"; }
measure_b() { "${pin[@]}" "$first_map" "$game/velmora"; }
run_pairs "$pairs" "bare message box" "game's notice" s
