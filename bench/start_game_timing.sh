#!/usr/bin/env bash
# Times "Start!" under Xvfb: from the click in the setup window to the X server mapping the
# game window.
# usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/start_game_timing.sh build/bin/velmora [runs]
set -u
program=$(readlink -f "$1")
runs=${2:-7}
work=$(mktemp -d)
cp -r "$(dirname "$program")"/. "$work"/
now() { date +%s.%N; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_for() { while [ -z "$(visible "$1")" ]; do sleep 0.01; done; }
times=()
for i in $(seq 1 "$runs"); do
  "$work/velmora" & pid=$!
  wait_for 'Velm Ostrel'; sleep 0.3; xdotool key Return
  wait_for 'Velmora'; sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$(visible Velmora)")"
  xdotool mousemove $((X + 360)) $((Y + 137)) click 1
  wait_for 'Select game type'; sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$(visible 'Select game type')")"
  xdotool mousemove $((X + 600)) $((Y + 405))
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
  kill $pid; wait $pid 2>/dev/null
  pkill -P $watcher 2>/dev/null; kill $watcher 2>/dev/null; wait $watcher 2>/dev/null
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "Start! to the game window: median %.3f s over %d runs\n", a[int((NR+1)/2)], NR}'
echo "all: ${times[*]}"
rm -rf "$work"
