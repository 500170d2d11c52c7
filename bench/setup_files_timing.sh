#!/usr/bin/env bash
# The real program with COUNT realmling files in its folder, under Xvfb: the time from the
# click on "New Game" to the X server mapping the setup window, the program's memory with the
# setup window open, and its memory once "Start!" has opened the game window.
# usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/setup_files_timing.sh BUILD_DIR COUNT [runs]
set -u
build=$(readlink -f "$1")
count=$2
runs=${3:-5}
work=$(mktemp -d)
cp -r "$build/bin"/. "$work"/
"$build/realmling_folder_window_bench" "$work" "$count" 2>/dev/null
. "$(dirname "$0")/x_timing.sh"
times=(); setup=(); game=()
for i in $(seq 1 "$runs"); do
  start_to_menu "$work"
  point_at Velmora 360 137
  times+=("$(time_click "$work/maps.$i")")
  wait_for 'Select game type'; sleep 1.5
  setup+=("$(rss_mb $pid)")
  point_at 'Select game type' 600 405; xdotool click 1
  sleep 3
  game+=("$(rss_mb $pid)")
  kill $pid; wait $pid 2>/dev/null
done
echo "$count realmling files: New Game to the setup window median $(median "${times[@]}") s;" \
     "RSS in the setup window $(median "${setup[@]}") MB, in the game after Start! $(median "${game[@]}") MB ($runs runs)"
echo "all: times ${times[*]} | setup ${setup[*]} | game ${game[*]}"
rm -rf "$work"
