#!/usr/bin/env bash
# Idle CPU of an open game window against a bare Qt program with the same nine timers, both
# under one Xvfb, side by side, pair by pair:
#   bench/idle_cpu.sh BUILD_DIR [PAIRS] [SECONDS] [TAB] [TURNS] [CPUS] [BASE] [OTHER]
# (TAB 6 shows the events list; TURNS fills it as a game of that many turns; CPUS, e.g. 0,1,
# pins the two programs each to one of the two cores, swapping them pair by pair, and the X
# server to cores 2 and 3; BASE and OTHER, "bare" and "game" unless given, are any two modes of
# the benchmark program, "clock" for instance)
set -euo pipefail
build="${1:-build}"; pairs="${2:-7}"; seconds="${3:-20}"; tab="${4:-1}"; turns="${5:-0}"
cpus="${6:-}"; base="${7:-bare}"; other="${8:-game}"
program="$build/gameplay_idle_window_bench"
out=$(mktemp)
first=""; second=""; xpin=""
if [ -n "$cpus" ]; then
  first="taskset -c ${cpus%,*}"; second="taskset -c ${cpus#*,}"; xpin="taskset -c 2,3"
fi
$xpin xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "
  for i in \$(seq $pairs); do
    if [ \$((i % 2)) -eq 1 ]; then a='$first'; b='$second'; else a='$second'; b='$first'; fi
    \$a '$program' $base $seconds & \$b '$program' $other $seconds $tab $turns & wait
  done" 2>/dev/null | tee "$out"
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
rm -f "$out"
