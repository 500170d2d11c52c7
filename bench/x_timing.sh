# Helpers for the timed runs of the real program on an X server; sourced by the *_timing.sh
# scripts, after which the script calls x_session_start (tests/frontend/x_session.sh). Times are
# taken from the X server's map events, as a player sees a window appear. Every wait is bounded:
# a window that never comes fails the run, naming the step and the windows shown, and the
# session ends with everything it started.
. "$(dirname "${BASH_SOURCE[0]}")/../tests/frontend/x_session.sh"

# The helper that tells held keys lives in the build folder $1.
x_timing_build() { export X_KEYS_DOWN="$1/x_keys_down"; }

now() { date +%s.%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
timing_fail() {
  echo "FAIL [$1]: ${x_why:-$2}" >&2
  exit 1
}
visible() { x_window "$1"; }
shown() { [ -n "$(visible "$1")" ]; }
# Waits for the window titled $1, at most $2 seconds (60).
wait_for() {
  x_wait_until "${2:-60}" shown "$1" ||
    timing_fail "waiting for \"$1\"" "no window \"$1\" after ${2:-60} s; windows: $(x_windows_line)"
}
# Moves the pointer to x, y of the inner area of the window titled $1, placed from where that
# area stands on the screen (the window manager's frame is around it, not in it).
point_at() {
  local id cx cy w h
  id=$(visible "$1")
  [ -n "$id" ] || timing_fail "pointing into \"$1\"" "no window \"$1\"; windows: $(x_windows_line)"
  read -r cx cy w h <<<"$(x_client "$id")"
  xdotool mousemove "$(x_scaled "$cx" "$2")" "$(x_scaled "$cy" "$3")"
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
# The time stamp of the n-th window mapped into the log $1, once there is one (at most 60 s).
nth_map() {
  local end=$((SECONDS + 60))
  while [ "$(wc -l < "$1")" -lt "$2" ]; do
    [ "$SECONDS" -lt "$end" ] || { stop_watching; timing_fail "awaiting window map $2" \
      "the X server mapped no window $2 in 60 s; windows: $(x_windows_line)"; }
    sleep 0.01
  done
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
  local notice menu
  x_spawn --in "$1" ./velmora
  pid=$x_pid
  x_await notice "$pid" "Velm Ostrel" 60 || timing_fail "the start"
  sleep 0.3
  x_press "$notice" Return || timing_fail "answering the notice"
  x_await menu "$pid" Velmora 60 "Velm Ostrel" || timing_fail "the menu"
  sleep 0.5
}
