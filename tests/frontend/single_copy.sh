#!/usr/bin/env bash
# The single-copy rule with real processes:
#  1. the lock as the program takes it (single_copy_probe): a live copy keeps a second one out;
#     a copy killed with SIGKILL at any moment, also while it takes its lock, keeps no one out;
#     a missing or read-only lock place lets the game start;
#  2. the program itself, on an X server of its own (x_session.sh): a second copy shows "Velm is
#     already running" and ends when it is answered, the first runs on untouched; after the
#     first is killed the next copy starts.
#   single_copy.sh PROGRAM PROBE SHIM [--display-from N]
set -u
program="$1"
probe="$2"
shim="$3"
first_display=${5:-200}
[ "${4:-}" = "--display-from" ] || first_display=200
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start --from "$first_display" || exit 1
dir=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  chmod -R u+w "$dir" 2>/dev/null
  rm -rf "$dir"
}
x_at_end cleanup
step="the lock"
fail() {
  echo "FAIL [$step]: $*"
  [ -n "$x_why" ] && echo "  $x_why"
  [ -f "$dir/program.log" ] && { echo "--- program output:"; tail -n 20 "$dir/program.log"; }
  exit 1
}
unset XDG_RUNTIME_DIR
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0"

game="$dir/game"
mkdir -p "$game"

# A copy that holds the lock; its pid in $holder once it has it.
start_holder() {
  local folder="$1"
  coproc HOLD { exec setpriv --pdeathsig KILL "$probe" "$folder" hold; }
  holder=$HOLD_PID
  pids+=("$holder")
  local answer
  read -r -t 10 answer <&"${HOLD[0]}" || fail "holder gave no answer"
  [ "$answer" = alone ] || fail "holder found '$answer'"
}

# --- 1. The lock itself ---------------------------------------------------------------------
[ "$("$probe" "$game")" = alone ] || fail "first copy in an empty folder was refused"
start_holder "$game"
[ "$("$probe" "$game")" = another ] || fail "a second live copy was not refused"
kill -9 "$holder"; wait "$holder" 2>/dev/null
[ -e "$game/.velmora.lock" ] || fail "no lock file was made in the program folder"
[ "$("$probe" "$game")" = alone ] || fail "a copy killed with its lock kept the next one out"

# Killed while it takes the lock, just before and just after the lock call, many times over.
kills=0
for round in $(seq 1 20); do
  for when in before after; do
    (VELMORA_TEST_KILL_AT=$when LD_PRELOAD="$shim" "$probe" "$game" >/dev/null 2>&1) 2>/dev/null
    status=$?
    [ $status -eq 137 ] || fail "the shim did not kill the copy ($when, status $status)"
    kills=$((kills + 1))
    [ "$("$probe" "$game")" = alone ] || fail "a copy killed $when its lock call kept the next out"
  done
done
# Killed at random moments of its start.
for round in $(seq 1 20); do
  "$probe" "$game" hold < <(sleep 3) >/dev/null 2>&1 & p=$!
  pids+=("$p")
  sleep "0.00$((RANDOM % 10))"
  kill -9 $p 2>/dev/null; wait $p 2>/dev/null
  kills=$((kills + 1))
  [ "$("$probe" "$game")" = alone ] || fail "a copy killed at a random moment kept the next out"
done

# A stale lock file of any content (an older version's, or a 0-byte one) is no lock.
printf '12345\n' > "$game/.velmora.lock"
[ "$("$probe" "$game")" = alone ] || fail "a lock file left on disk kept the game out"

# No place for a lock at all: the game starts, and so does a second one (nothing can tell).
[ "$("$probe" "$dir/missing/folder")" = alone ] || fail "a missing program folder stopped the start"
# The user's runtime folder serves when the program folder cannot hold the lock.
mkdir -p "$dir/runtime" && chmod 700 "$dir/runtime"
XDG_RUNTIME_DIR="$dir/runtime" start_holder "$dir/missing/folder"
[ "$(XDG_RUNTIME_DIR="$dir/runtime" "$probe" "$dir/missing/folder")" = another ] ||
  fail "the runtime folder's lock did not keep a second copy out"
kill -9 "$holder"; wait "$holder" 2>/dev/null
# A read-only program folder (as an ordinary user: root writes anywhere).
readonly_dir="$dir/readonly"
mkdir -p "$readonly_dir" && chmod 755 "$dir" "$readonly_dir" && chmod 555 "$readonly_dir"
as_user=()
user_probe="$probe"
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  user_probe="$dir/probe"
  cp "$probe" "$user_probe" && chmod 755 "$user_probe"
fi
answer=$("${as_user[@]}" "$user_probe" "$readonly_dir" 2>&1)
[ "$answer" = alone ] || fail "a read-only program folder stopped the start ($answer)"
echo "lock: live copy refuses a second; $kills kills during or around the lock kept no one out;" \
  "missing, read-only and stale lock places start"

# --- 2. The program itself on an X server -------------------------------------------------------
command -v xdotool >/dev/null || { echo "xdotool missing: the program part was not run"; exit 1; }
cp "$program" "$game/velmora"

# Starts a copy of the program; its pid in $x_pid.
start_copy() {
  x_spawn --log "$dir/program.log" "$game/velmora"
  pids+=("$x_pid")
}

step="the first copy's edition notice"
start_copy; first=$x_pid
x_await notice "$first" "Velm Ostrel" 120 || fail "the first copy showed no edition notice"

step="the second copy's warning"
start_copy; second=$x_pid
x_await warning "$second" "Velmora" 120 || fail "the second copy showed no warning"
x_await notice "$second" "Velm Ostrel" 1 "Velmora" && fail "the second copy went on starting"
x_why=""
x_press "$warning" Return || fail "Enter did not reach the warning"
for _ in $(seq 1 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.2; done
kill -0 "$second" 2>/dev/null && fail "the second copy did not end after its warning"
wait "$second"; status=$?
[ $status -eq 0 ] || fail "the second copy ended with status $status"
kill -0 "$first" || fail "the first copy was touched"

# The first copy dies without a chance to clean up: the next one starts all the same.
step="a copy after a killed one"
kill -9 "$first"; wait "$first" 2>/dev/null
start_copy; third=$x_pid
x_await notice "$third" "Velm Ostrel" 120 || fail "a copy after a killed one did not start"
kill -9 "$third"; wait "$third" 2>/dev/null

# Killed while it takes its lock: the next start is not refused.
step="a copy after one killed at its lock"
(VELMORA_TEST_KILL_AT=after LD_PRELOAD="$shim" "$game/velmora" >/dev/null 2>&1) 2>/dev/null
[ $? -eq 137 ] || fail "the shim did not kill the program"
start_copy; fourth=$x_pid
x_await notice "$fourth" "Velm Ostrel" 120 || fail "a copy after one killed at its lock did not start"
kill -9 "$fourth"; wait "$fourth" 2>/dev/null
echo "program: second copy warned and ended, first untouched; starts after kills"
echo "single copy: ok"
