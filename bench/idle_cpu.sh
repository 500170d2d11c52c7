#!/usr/bin/env bash
# Idle CPU of an open game window against a bare Qt program with the same nine timers, both
# under one Xvfb, side by side, pair by pair:
#   bench/idle_cpu.sh BUILD_DIR [PAIRS] [SECONDS] [TAB] [TURNS] [CPUS]
# (TAB 6 shows the events list; TURNS fills it as a game of that many turns; CPUS, e.g. 0,1,
# pins the two programs each to one of the two cores, swapping them pair by pair, and the X
# server to cores 2 and 3)
set -euo pipefail
build="${1:-build}"; pairs="${2:-7}"; seconds="${3:-20}"; tab="${4:-1}"; turns="${5:-0}"
cpus="${6:-}"
program="$build/gameplay_idle_window_bench"
out=$(mktemp)
first=""; second=""; xpin=""
if [ -n "$cpus" ]; then
  first="taskset -c ${cpus%,*}"; second="taskset -c ${cpus#*,}"; xpin="taskset -c 2,3"
fi
$xpin xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "
  for i in \$(seq $pairs); do
    if [ \$((i % 2)) -eq 1 ]; then a='$first'; b='$second'; else a='$second'; b='$first'; fi
    \$a '$program' bare $seconds & \$b '$program' game $seconds $tab $turns & wait
  done" 2>/dev/null | tee "$out"
python3 - "$out" <<'PY'
import re, statistics, sys
shares = {'bare': [], 'game': []}
for line in open(sys.argv[1]):
    m = re.match(r'(\S+) .*share=([\d.]+)%', line)
    if m:
        shares[m.group(1)].append(float(m.group(2)))
def summary(label, values):
    values = sorted(values)
    print(f"{label} min {values[0]:.3f}  median {statistics.median(values):.3f}  max {values[-1]:.3f}")
summary("bare (% of a core):", shares['bare'])
summary("game (% of a core):", shares['game'])
summary("game / bare by pair:", [g / b for b, g in zip(shares['bare'], shares['game'])])
PY
rm -f "$out"
