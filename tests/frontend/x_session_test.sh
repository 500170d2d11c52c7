#!/usr/bin/env bash
# The X session the whole-program tests stand on (x_session.sh), tried on the real program:
#  - a held key is caught and named by the held-key check; x_press into a window that closes on
#    its press (the edition notice) leaves nothing held;
#  - a held Enter answers the next copy's notice by itself, and the wait for that notice fails
#    at once, naming the window shown instead;
#  - a session killed in any way leaves no program, window manager or X server behind.
#   x_session_test.sh PROGRAM [--display-from N]
set -u
program=$(realpath "$1")
first_display=200
[ "${2:-}" = --display-from ] && first_display=$3
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# A session of its own run by a child shell, for the kill cases: the child prints the pids of its
# server, window manager and program, and its session folder, then waits.
#   x_session_test.sh PROGRAM --child FOLDER FIRST_DISPLAY
if [ "${2:-}" = --child ]; then
  x_session_start --from "$4" --wm || exit 1
  x_spawn --in "$3" ./velmora
  echo "$x_server $x_wm $x_pid $x_session_dir"
  # Short sleeps waited for: a signal that lands just before a long blocking call would wait
  # for that call to end before its trap runs.
  while :; do
    sleep 0.5 &
    wait "$!"
  done
fi

x_session_start --from "$first_display" || exit 1
work=$(mktemp -d)
x_at_end 'xdotool keyup Return 2>/dev/null; rm -rf "$work"'
failed=0
fail() {
  echo "FAIL [$current]: $*"
  failed=1
}
# A copy of the program in a fresh folder of its own, started; its pid in $x_pid.
copy() {
  mkdir -p "$work/$1"
  cp "$program" "$work/$1/velmora"
  x_spawn --in "$work/$1" ./velmora
}

current="the held-key check"
copy held
x_await notice "$x_pid" "Velm Ostrel" 60 || fail "no notice: $x_why"
# Enter held, as a key sent into a window that closes on its press could leave it (the way the
# single-copy test once answered the second copy's warning left it so about one run in three).
xdotool keydown Return
sleep 0.5
if x_no_key_held; then
  fail "the check found no key held while Enter was"
else
  [[ $x_why == *Return* ]] || fail "the check did not name Enter: $x_why"
fi

current="a held Enter and the next notice"
copy repeated
x_await menu "$x_pid" Velmora 60 "Velm Ostrel" || fail "the held Enter did not answer the notice: $x_why"
started=$SECONDS
x_await notice "$x_pid" "Velm Ostrel" 60 && fail "a notice stood after the menu"
[ $((SECONDS - started)) -lt 5 ] || fail "the wait took $((SECONDS - started)) s to fail"
[[ $x_why == *'awaited "Velm Ostrel"'*'shows "Velmora"'* ]] ||
  fail "the failure does not name the window awaited and the one shown: $x_why"
xdotool keyup Return
x_no_key_held || fail "Enter stayed held after its release: $x_why"

current="x_press into a closing window"
copy pressed
x_await notice "$x_pid" "Velm Ostrel" 60 || fail "no notice: $x_why"
x_press "$notice" Return || fail "x_press: $x_why"
x_await menu "$x_pid" Velmora 30 "Velm Ostrel" || fail "no menu after the notice: $x_why"
x_no_key_held || fail "a key is held after x_press: $x_why"

# Killed with TERM, the session ends what it started and takes its folder away; killed with KILL
# (no trap runs), the parent-death signal still ends the server, the window manager and the
# program.
for signal in TERM KILL; do
  current="a session killed with $signal"
  mkdir -p "$work/killed-$signal"
  cp "$program" "$work/killed-$signal/velmora"
  coproc CHILD { exec "$0" "$program" --child "$work/killed-$signal" "$((first_display + 5))"; }
  child=$CHILD_PID
  read -r -t 60 server wm game folder <&"${CHILD[0]}" ||
    { fail "the child session did not come up"; kill -9 "$child"; continue; }
  kill "-$signal" "$child"
  child_gone() { ! kill -0 "$child" 2>/dev/null; }
  x_wait_until 30 child_gone || { fail "the child session did not end"; kill -9 "$child"; }
  { wait "$child"; } 2>/dev/null
  gone() { ! kill -0 "$server" 2>/dev/null && ! kill -0 "$wm" 2>/dev/null && ! kill -0 "$game" 2>/dev/null; }
  x_wait_until 10 gone ||
    fail "left running: $(ps -o pid=,comm= -p "$server,$wm,$game" | paste -sd ',')"
  if [ "$signal" = TERM ] && [ -e "$folder" ]; then fail "the session folder stayed"; fi
  rm -rf "$folder"
done

[ "$failed" -eq 0 ] && echo "x session: ok"
exit "$failed"
