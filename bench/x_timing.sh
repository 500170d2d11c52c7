# Helpers for the timed runs of the real program under Xvfb; sourced by the *_timing.sh scripts.
# Times are taken from the X server's map events, as a player sees a window appear.
now() { date +%s.%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_for() { while [ -z "$(visible "$1")" ]; do sleep 0.01; done; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
# Moves the pointer to x, y inside the window titled $1.
point_at() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$(visible "$1")")"
  xdotool mousemove $((X + $2)) $((Y + $3))
}
# Stamps each window the X server maps, as its event arrives, into the file $1.
watch_maps() {
  (xev -root -event substructure | while read -r line; do
     case "$line" in MapNotify*) echo "$(now)" ;; esac
   done > "$1") &
  watcher=$!
  sleep 0.3
}
stop_watching() { pkill -P "$watcher" 2>/dev/null; kill "$watcher" 2>/dev/null; wait "$watcher" 2>/dev/null; }
# The time stamp of the n-th window mapped into the log $1, once there is one.
nth_map() {
  while [ "$(wc -l < "$1")" -lt "$2" ]; do sleep 0.01; done
  sed -n "${2}p" "$1"
}
# Clicks where the pointer stands and prints the seconds until the next window is mapped.
time_click() {
  local log=$1 start
  watch_maps "$log"
  start=$(now)
  xdotool click 1
  echo "$(nth_map "$log" 1) - $start" | bc
  stop_watching
}
# Starts the program copied into $1 and answers its edition notice; sets pid.
start_to_menu() {
  "$1/velmora" & pid=$!
  wait_for 'Velm Ostrel'; sleep 0.3; xdotool key Return
  wait_for 'Velmora'; sleep 0.5
}
