#!/usr/bin/env bash
# Times "Start!" under Xvfb: from the click in the setup window to the X server mapping the
# game window.
# usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/start_game_timing.sh build/bin/velmora [runs]
set -u
program=$(readlink -f "$1")
runs=${2:-7}
work=$(mktemp -d)
cp -r "$(dirname "$program")"/. "$work"/
. "$(dirname "$0")/x_timing.sh"
times=()
for i in $(seq 1 "$runs"); do
  start_to_menu "$work"
  point_at Velmora 360 137; xdotool click 1
  wait_for 'Select game type'; sleep 0.5
  point_at 'Select game type' 600 405
  times+=("$(time_click "$work/maps.$i")")
  kill $pid; wait $pid 2>/dev/null
done
printf 'Start! to the game window: median %.3f s over %d runs\n' "$(median "${times[@]}")" "$runs"
echo "all: ${times[*]}"
rm -rf "$work"
