#!/usr/bin/env bash
# Times the start of the program on an X server of its own (x_session.sh, no window manager):
# process start to the edition notice (the first window), and the Enter that answers it to the
# main menu, taken from the X server's map events; then the memory at the menu and the menu's
# idle CPU over 20 s.
# usage: bench/startup_timing.sh build/bin/velmora [runs] [SERVER_CPUS]
#   SERVER_CPUS (e.g. 7) pins the X server; the program runs where this script runs.
set -u
program=$(readlink -f "$1")
runs=${2:-7}
. "$(dirname "$0")/x_timing.sh"
x_timing_build "$(dirname "$(dirname "$program")")"
x_session_start --server-cpus "${3:-}" || exit 1
work=$(mktemp -d)
x_at_end 'rm -rf "$work"'
cp -r "$(dirname "$program")"/. "$work"/
rm -rf "$work"/languages "$work"/profiles "$work"/realmlings "$work"/saves "$work"/Objects "$work"/config.ini
notices=(); menus=(); rss=()
for i in $(seq 1 "$runs"); do
  log="$work/maps.$i"
  watch_maps "$log"
  start=$(now)
  x_spawn --in "$work" ./velmora
  pid=$x_pid
  notices+=("$(echo "$(nth_map "$log" 1) - $start" | bc)")
  sleep 0.5
  x_await notice "$pid" "Velm Ostrel" 10 || timing_fail "the notice of run $i"
  x_activate "$notice" || timing_fail "the notice of run $i"
  pressed=$(now)
  x_press "$notice" Return || timing_fail "answering the notice of run $i"
  menus+=("$(echo "$(nth_map "$log" 2) - $pressed" | bc)")
  sleep 1
  rss+=("$(awk '/VmRSS/ {print $2}' /proc/$pid/status)")
  if [ "$i" -eq "$runs" ]; then
    ticks=$(getconf CLK_TCK)
    read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
    sleep 20
    read -r u2 s2 < <(awk '{print $14, $15}' /proc/$pid/stat)
    idle=$(echo "scale=3; ($u2 + $s2 - $u1 - $s1) * 100 / $ticks / 20" | bc)
  fi
  x_end_process "$pid"
  stop_watching
done
echo "first window (notice): median $(median "${notices[@]}") s  [${notices[*]}]"
echo "main menu after Enter on the notice: median $(median "${menus[@]}") s  [${menus[*]}]"
echo "memory at the menu:    median $(( $(median "${rss[@]}") / 1024 )) MB RSS"
echo "idle CPU at the menu:  ${idle} % of one core over 20 s"
