#!/usr/bin/env bash
# Two copies of the program from one folder: the second shows its warning and ends, the first
# runs on untouched.
set -u
program="$1"
dir=$(mktemp -d)
trap 'kill $first 2>/dev/null; rm -rf "$dir"' EXIT
cp "$program" "$dir/velmora"
export QT_QPA_PLATFORM=offscreen
export VELMORA_MESSAGE_LOG="$dir/first.log"
"$dir/velmora" & first=$!
for _ in $(seq 1 100); do
  grep -q "Velm Ostrel" "$dir/first.log" 2>/dev/null && break
  sleep 0.1
done
grep -q "Velm Ostrel" "$dir/first.log" || { echo "first copy did not start"; exit 1; }
VELMORA_MESSAGE_LOG="$dir/second.log" timeout 20 "$dir/velmora"
status=$?
[ $status -eq 0 ] || { echo "second copy did not end by itself ($status)"; exit 1; }
grep -q "Velm is already running" "$dir/second.log" || { echo "no warning"; exit 1; }
grep -q "Velm Ostrel" "$dir/second.log" && { echo "second copy went on starting"; exit 1; }
kill -0 $first || { echo "first copy was touched"; exit 1; }
echo "single copy: ok"
