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
now() { date +%s.%N; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_for() { while [ -z "$(visible "$1")" ]; do sleep 0.01; done; }
rss() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
times=(); setup=(); game=()
for i in $(seq 1 "$runs"); do
  "$work/velmora" & pid=$!
  wait_for 'Velm Ostrel'; sleep 0.3; xdotool key Return
  wait_for 'Velmora'; sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$(visible Velmora)")"
  xdotool mousemove $((X + 360)) $((Y + 137))
  log="$work/maps.$i"
  (xev -root -event substructure | while read -r line; do
     case "$line" in MapNotify*) echo "$(now)" ;; esac
   done > "$log") &
  watcher=$!
  sleep 0.3
  start=$(now)
  xdotool click 1
  while [ "$(wc -l < "$log")" -lt 1 ]; do sleep 0.01; done
  times+=("$(echo "$(sed -n 1p "$log") - $start" | bc)")
  pkill -P $watcher 2>/dev/null; kill $watcher 2>/dev/null; wait $watcher 2>/dev/null
  wait_for 'Select game type'; sleep 1.5
  setup+=("$(rss $pid)")
  eval "$(xdotool getwindowgeometry --shell "$(visible 'Select game type')")"
  xdotool mousemove $((X + 600)) $((Y + 405)) click 1
  sleep 3
  game+=("$(rss $pid)")
  kill $pid; wait $pid 2>/dev/null
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "$count realmling files: New Game to the setup window median $(median "${times[@]}") s;" \
     "RSS in the setup window $(median "${setup[@]}") MB, in the game after Start! $(median "${game[@]}") MB ($runs runs)"
echo "all: times ${times[*]} | setup ${setup[*]} | game ${game[*]}"
rm -rf "$work"
