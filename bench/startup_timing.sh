#!/usr/bin/env bash
# Times the start of the program under Xvfb: process start to the edition notice (the first
# window) and to the main menu, the memory at the menu, and the menu's idle CPU over 20 s.
# usage: xvfb-run -a bench/startup_timing.sh build/bin/velmora [runs]
set -u
program=$(readlink -f "$1")
runs=${2:-7}
work=$(mktemp -d)
cp -r "$(dirname "$program")"/. "$work"/
rm -rf "$work"/languages "$work"/profiles "$work"/realmlings "$work"/saves "$work"/Objects "$work"/config.ini
now() { date +%s.%N; }
wait_window() {  # name -> seconds since $start when a window with that name is viewable
  while :; do
    if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
      echo "$(now) - $start" | bc; return
    fi
    sleep 0.002
  done
}
notices=(); menus=(); rss=()
for i in $(seq 1 "$runs"); do
  start=$(now)
  "$work/velmora" & pid=$!
  notices+=("$(wait_window 'Velm Ostrel')")
  xdotool key Return
  menus+=("$(wait_window 'Velmora')")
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
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "first window (notice): median $(median "${notices[@]}") s  [${notices[*]}]"
echo "main menu:             median $(median "${menus[@]}") s  [${menus[*]}]"
echo "memory at the menu:    median $(( $(median "${rss[@]}") / 1024 )) MB RSS"
echo "idle CPU at the menu:  ${idle} % of one core over 20 s"
rm -rf "$work"
