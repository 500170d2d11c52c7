#!/usr/bin/env bash
# Idle CPU of an open game window against a bare Qt program with the same nine timers, both
# on one X server of its own (x_session.sh), side by side, pair by pair:
#   bench/idle_cpu.sh BUILD_DIR [PAIRS] [SECONDS] [TAB] [TURNS] [CPUS] [BASE] [OTHER] [SERVER_CPUS]
# (TAB 6 shows the events list; TURNS fills it as a game of that many turns; CPUS, e.g. 6,7,
# pins the two programs each to one of the two cores, swapping them pair by pair; BASE and
# OTHER, "bare" and "game" unless given, are any two modes of the benchmark program, "clock" for
# instance; SERVER_CPUS, e.g. 4,5, pins the X server, by default to every core but
# the two of CPUS when they are given, and nowhere in particular when not)
set -uo pipefail
build=$(readlink -f "${1:-build}"); pairs="${2:-7}"; seconds="${3:-20}"; tab="${4:-1}"
turns="${5:-0}"; cpus="${6:-}"; base="${7:-bare}"; other="${8:-game}"; server_cpus="${9:-}"
program="$build/gameplay_idle_window_bench"
first=(); second=()
if [ -n "$cpus" ]; then
  first=(taskset -c "${cpus%,*}"); second=(taskset -c "${cpus#*,}")
  if [ -z "$server_cpus" ]; then
    # Every online core but the two measured ones.
    server_cpus=$(seq 0 $(($(nproc --all) - 1)) | grep -vxF -e "${cpus%,*}" -e "${cpus#*,}" |
      paste -sd, || true)
  fi
fi
. "$(dirname "$0")/x_timing.sh"
x_timing_build "$build"
x_session_start --server-cpus "$server_cpus" || exit 1
out=$(mktemp)
x_at_end 'rm -f "$out"'
for i in $(seq "$pairs"); do
  if [ $((i % 2)) -eq 1 ]; then a=("${first[@]}"); b=("${second[@]}"); else a=("${second[@]}"); b=("${first[@]}"); fi
  "${a[@]}" "$program" "$base" "$seconds" 2>/dev/null &
  p1=$!
  "${b[@]}" "$program" "$other" "$seconds" "$tab" "$turns" 2>/dev/null &
  p2=$!
  wait "$p1" "$p2"
done | tee "$out"
python3 - "$out" "$base" "$other" <<'PY'
import re, statistics, sys
base, other = sys.argv[2], sys.argv[3]
# Each pair prints two lines before the next starts; with one mode on both sides (an A/A run
# for the noise) the first line of a pair stands for BASE.
lines = [m for m in (re.match(r'(\S+) .*share=([\d.]+)%', line) for line in open(sys.argv[1])) if m]
pairs = []
for first, second in zip(lines[0::2], lines[1::2]):
    if first.group(1) != base:
        first, second = second, first
    pairs.append((float(first.group(2)), float(second.group(2))))
def summary(label, values):
    values = sorted(values)
    print(f"{label} min {values[0]:.3f}  median {statistics.median(values):.3f}  max {values[-1]:.3f}")
summary(f"{base} (% of a core):", [b for b, _ in pairs])
summary(f"{other} (% of a core):", [o for _, o in pairs])
summary(f"{other} / {base} by pair:", [o / b for b, o in pairs])
PY
