#!/usr/bin/env bash
# Times "Start!" on an X server with a window manager (x_session.sh): from the click in the setup
# window to the X server mapping the game window.
# usage: bench/start_game_timing.sh build/bin/velmora [runs] [SERVER_CPUS]
#   SERVER_CPUS (e.g. 7) pins the X server; the program runs where this script runs.
set -u
program=$(readlink -f "$1")
runs=${2:-7}
. "$(dirname "$0")/x_timing.sh"
x_timing_build "$(dirname "$(dirname "$program")")"
x_session_start --wm --server-cpus "${3:-}" || exit 1
work=$(mktemp -d)
x_at_end 'rm -rf "$work"'
cp -r "$(dirname "$program")"/. "$work"/
times=()
for i in $(seq 1 "$runs"); do
  start_to_menu "$work"
  point_at Velmora 360 137; xdotool click 1  # New Game
  wait_for 'Select game type'; sleep 0.5
  point_at 'Select game type' 624 408  # Start!
  t=$(time_click "$work/maps.$i")
  [ -n "$t" ] || timing_fail "Start! in run $i" "no game window after Start!"
  times+=("$t")
  x_end_process "$pid"
done
printf 'Start! to the game window: median %.3f s over %d runs\n' "$(median "${times[@]}")" "$runs"
echo "all: ${times[*]}"
