#!/usr/bin/env bash
# The real program with COUNT realmling files in its folder, on an X server with a window manager
# (x_session.sh): the time from the click on "New Game" to the X server mapping the setup
# window, the program's memory with the setup window open, and its memory once "Start!" has
# opened the game window.
# usage: bench/setup_files_timing.sh BUILD_DIR COUNT [runs] [SERVER_CPUS]
#   SERVER_CPUS (e.g. 7) pins the X server; the program runs where this script runs.
set -u
build=$(readlink -f "$1")
count=$2
runs=${3:-5}
. "$(dirname "$0")/x_timing.sh"
x_timing_build "$build"
x_session_start --wm --server-cpus "${4:-}" || exit 1
work=$(mktemp -d)
x_at_end 'rm -rf "$work"'
cp -r "$build/bin"/. "$work"/
"$build/realmling_folder_window_bench" "$work" "$count" 2>/dev/null
game_up() { [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Velmora$' 2>/dev/null | wc -l)" -ge 1 ] &&
  ! shown 'Select game type'; }
times=(); setup=(); game=()
for i in $(seq 1 "$runs"); do
  start_to_menu "$work"
  point_at Velmora 360 137  # New Game
  t=$(time_click "$work/maps.$i")
  [ -n "$t" ] || timing_fail "New Game in run $i" "no setup window after New Game"
  times+=("$t")
  wait_for 'Select game type'; sleep 1.5
  setup+=("$(rss_mb "$pid")")
  point_at 'Select game type' 624 408; xdotool click 1  # Start!
  # The game window, not the setup window still standing, is what is measured.
  x_wait_until 120 game_up ||
    timing_fail "Start! in run $i" "no game window after Start!; windows: $(x_windows_line)"
  sleep 3
  game+=("$(rss_mb "$pid")")
  x_end_process "$pid"
done
echo "$count realmling files: New Game to the setup window median $(median "${times[@]}") s;" \
     "RSS in the setup window $(median "${setup[@]}") MB, in the game after Start! $(median "${game[@]}") MB ($runs runs)"
echo "all: times ${times[*]} | setup ${setup[*]} | game ${game[*]}"
