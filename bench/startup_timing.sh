#!/usr/bin/env bash
# Times the start of the program under Xvfb: process start to the edition notice (the first
# window) and to the main menu, taken from the X server's map events; then the memory at the
# menu and the menu's idle CPU over 20 s.
# usage: xvfb-run -a -s "-screen 0 1280x1024x24" bench/startup_timing.sh build/bin/velmora [runs]
set -u
program=$(readlink -f "$1")
runs=${2:-7}
work=$(mktemp -d)
cp -r "$(dirname "$program")"/. "$work"/
rm -rf "$work"/languages "$work"/profiles "$work"/realmlings "$work"/saves "$work"/Objects "$work"/config.ini
. "$(dirname "$0")/x_timing.sh"
notices=(); menus=(); rss=()
for i in $(seq 1 "$runs"); do
  log="$work/maps.$i"
  watch_maps "$log"
  start=$(now)
  "$work/velmora" & pid=$!
  notices+=("$(echo "$(nth_map "$log" 1) - $start" | bc)")
  sleep 0.5; xdotool key Return
  menus+=("$(echo "$(nth_map "$log" 2) - $start - 0.5" | bc)")
  sleep 1
  rss+=("$(awk '/VmRSS/ {print $2}' /proc/$pid/status)")
  if [ "$i" -eq "$runs" ]; then
    ticks=$(getconf CLK_TCK)
    read -r u1 s1 < <(awk '{print $14, $15}' /proc/$pid/stat)
    sleep 20
    read -r u2 s2 < <(awk '{print $14, $15}' /proc/$pid/stat)
    idle=$(echo "scale=3; ($u2 + $s2 - $u1 - $s1) * 100 / $ticks / 20" | bc)
  fi
  kill $pid; wait $pid 2>/dev/null
  stop_watching
done
echo "first window (notice): median $(median "${notices[@]}") s  [${notices[*]}]"
echo "main menu (less the 0.5 s the notice stood): median $(median "${menus[@]}") s  [${menus[*]}]"
echo "memory at the menu:    median $(( $(median "${rss[@]}") / 1024 )) MB RSS"
echo "idle CPU at the menu:  ${idle} % of one core over 20 s"
rm -rf "$work"
