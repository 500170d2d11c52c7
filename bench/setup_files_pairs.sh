#!/usr/bin/env bash
# Two builds of the real program on the same folder of COUNT realmling files, on an X server with
# a window manager (x_session.sh), pair by pair (the first of the two alternating): the time from
# the click on "New Game" to the X server mapping the setup window, the CPU the program spent
# meanwhile (all its threads, until the window is up and drawn), and its memory with the window
# open. Both run pinned to CORES; SERVER_CPUS (every other core unless given) pins the X server.
# usage: bench/setup_files_pairs.sh BUILD_A BUILD_B COUNT CORES [PAIRS] [SERVER_CPUS]
#   e.g. bench/setup_files_pairs.sh ../old/build build 10000 6,7 9
# BUILD_B is a build of this tree: its realmling folder maker and key helper are used.
set -u
build_a=$(readlink -f "$1")
build_b=$(readlink -f "$2")
count=$3
cores=$4
pairs=${5:-9}
server_cpus=${6:-}
if [ -z "$server_cpus" ]; then
  server_cpus=$(seq 0 $(($(nproc --all) - 1)) | grep -vxF -f <(echo "$cores" | tr ',' '\n') |
    paste -sd, || true)
fi
. "$(dirname "$0")/x_timing.sh"
. "$(dirname "$0")/pairs.sh"
x_timing_build "$build_b"
x_session_start --wm --server-cpus "$server_cpus" || exit 1
work=$(mktemp -d)
x_at_end 'rm -rf "$work"'
mkdir -p "$work/a" "$work/b"
cp -r "$build_a/bin"/. "$work/a"/
cp -r "$build_b/bin"/. "$work/b"/
"$build_b/realmling_folder_window_bench" "$work/b" "$count" 2>/dev/null
cp -r "$work/b/realmlings" "$work/a"/
# This script's own waits and the X server keep off CORES.
taskset -pc "$server_cpus" $$ >/dev/null
ticks=$(getconf CLK_TCK)
cpu_seconds() { awk -v t="$ticks" '{printf "%.3f", ($14 + $15) / t}' "/proc/$1/stat"; }
# One run of the program in $1: sets result to wall seconds, CPU seconds and MB of memory.
one() {
  local dir=$1 c0 c1 wall
  start_to_menu "$dir"
  # The program, every thread of it, on CORES; the threads it starts later inherit them.
  taskset -apc "$cores" "$pid" >/dev/null
  point_at Velmora 360 137  # New Game
  c0=$(cpu_seconds "$pid")
  wall=$(time_click "$dir/maps")
  wait_for 'Select game type'; sleep 0.5
  c1=$(cpu_seconds "$pid")
  result=("$wall" "$(echo "$c1 - $c0" | bc)" "$(rss_mb "$pid")")
  x_end_process "$pid"
}
walls_a=(); walls_b=(); cpus_a=(); cpus_b=(); wall_ratios=(); cpu_ratios=(); rss_a=(); rss_b=()
for i in $(seq 1 "$pairs"); do
  if [ $((i % 2)) -eq 1 ]; then one "$work/a"; a=("${result[@]}"); one "$work/b"; b=("${result[@]}")
  else one "$work/b"; b=("${result[@]}"); one "$work/a"; a=("${result[@]}"); fi
  walls_a+=("${a[0]}"); cpus_a+=("${a[1]}"); rss_a+=("${a[2]}")
  walls_b+=("${b[0]}"); cpus_b+=("${b[1]}"); rss_b+=("${b[2]}")
  wall_ratios+=("$(echo "scale=4; ${b[0]} / ${a[0]}" | bc)")
  cpu_ratios+=("$(echo "scale=4; ${b[1]} / ${a[1]}" | bc)")
  echo "pair $i: A ${a[0]} s wall ${a[1]} s CPU ${a[2]} MB, B ${b[0]} s wall ${b[1]} s CPU ${b[2]} MB"
done
echo "$count realmling files on cores $cores, $pairs pairs:"
summary "A wall (s):" "${walls_a[@]}"
summary "B wall (s):" "${walls_b[@]}"
summary "B / A wall, by pair:" "${wall_ratios[@]}"
summary "A CPU (s):" "${cpus_a[@]}"
summary "B CPU (s):" "${cpus_b[@]}"
summary "B / A CPU, by pair:" "${cpu_ratios[@]}"
summary "A memory (MB):" "${rss_a[@]}"
summary "B memory (MB):" "${rss_b[@]}"
