#!/usr/bin/env bash
# Idle CPU of an open game window against a bare Qt program with the same nine timers, both
# under one Xvfb, side by side: bench/idle_cpu.sh BUILD_DIR [RUNS] [SECONDS] [TAB] [TURNS]
# (TAB 6 shows the events list; TURNS fills it as a game of that many turns)
set -euo pipefail
build="${1:-build}"; runs="${2:-5}"; seconds="${3:-20}"; tab="${4:-1}"; turns="${5:-0}"
program="$build/gameplay_idle_window_bench"
out=$(mktemp)
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "
  for i in \$(seq $runs); do
    '$program' bare $seconds & '$program' game $seconds $tab $turns & wait
  done" 2>/dev/null | tee "$out"
python3 - "$out" <<'PY'
import re, statistics, sys
shares = {}
for line in open(sys.argv[1]):
    m = re.match(r'(\S+) .*share=([\d.]+)%', line)
    if m:
        shares.setdefault(m.group(1), []).append(float(m.group(2)))
bare, game = statistics.median(shares['bare']), statistics.median(shares['game'])
print(f"median bare {bare:.2f}%  game {game:.2f}%  ratio {game / bare:.2f}")
PY
rm -f "$out"
