#!/usr/bin/env bash
# The key reader against an earlier commit's (3f70c12 by default), pair by pair: one read of a
# key from files of MB megabytes, as the start reads config.ini and the language file. Each
# program runs once per pair and prints the median of its reads; the two of a pair run one after
# the other, the first alternating, pinned one to each of two cores, swapped pair by pair.
# Files: many short lines ("Key123=Value") with the key at the end; the same with a missing key
# whose first letter every line shares, so that every line is taken apart; lines of 1 MB.
# usage: bench/key_reader_timing.sh [OLD_COMMIT] [PAIRS] [MB] [CORE_A,CORE_B]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
old=${1:-3f70c12}
pairs=${2:-11}
mb=${3:-100}
cores=${4:-6,7}
core_a=${cores%,*}
core_b=${cores#*,}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/old"
git -C "$root" archive "$old" common | tar -x -C "$work/old"
build() {
  g++ -std=c++20 -O2 -g -DNDEBUG -I"$1" "$root/bench/key_read_once.cpp" "$1"/common/*.cpp \
    -o "$2" -lpthread
}
build "$work/old" "$work/old_reader"
build "$root" "$work/new_reader"

{ printf '[Velm]\n'; yes 'Key123=Value' | head -c "${mb}M"; printf 'Player=Ann\n'; } > "$work/dense.ini"
line=$(head -c 1M /dev/zero | tr '\0' v)
{ printf '[Velm]\n'; for _ in $(seq 1 "$mb"); do printf 'Pad=%s\n' "$line"; done
  printf 'Player=Ann\n'; } > "$work/long.ini"

. "$(dirname "$0")/pairs.sh"
for case in "dense.ini Player" "dense.ini Keyless" "long.ini Player"; do
  set -- $case
  file=$work/$1
  key=$2
  echo "== $1, key $key ($(du -m "$file" | cut -f1) MB)"
  measure() {  # reader, core: prints seconds, keeps the memory
    local out
    out=$(taskset -c "$2" "$work/$1_reader" "$file" "$key" 3)
    echo "${out#* }" | cut -d' ' -f1 >> "$work/$1.rss"
    echo "${out%% *}"
  }
  rm -f "$work/old.rss" "$work/new.rss"
  # run_pairs counts its pairs in i, which the two see: the cores swap with every pair.
  measure_a() { if [ $((i % 2)) -eq 1 ]; then measure old "$core_a"; else measure old "$core_b"; fi; }
  measure_b() { if [ $((i % 2)) -eq 1 ]; then measure new "$core_b"; else measure new "$core_a"; fi; }
  run_pairs "$pairs" "$old" "now" s
  echo "most memory: $old $(sort -n "$work/old.rss" | tail -1) kB, now $(sort -n "$work/new.rss" | tail -1) kB"
done
