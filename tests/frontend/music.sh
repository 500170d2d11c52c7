#!/usr/bin/env bash
# The game's music as a player meets it, on a desktop (an X server of its own with openbox, and
# xdotool as the player's hands, through x_session.sh) with a sound server of the test's own: a
# PulseAudio whose one sink is a null sink, its monitor recorded to tell whether sound arrives.
# Music must never hold up the game, and each piece must start whatever played before.
#   music.sh <program> <jack_client_probe> [--display-from N] [case...]
set -u
program=$(realpath "$1")
probe=$(realpath "$2")
shift 2
[ -x "$program" ] || { echo "no program at $program"; exit 1; }
first_display=300
if [ "${1:-}" = "--display-from" ]; then
  first_display=$2
  shift 2
fi
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
x_session_start --from "$first_display" --wm || exit 1
from=$(dirname "$program")

work=$(mktemp -d)
pid=""
server=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_sound_server
  rm -rf "$work"
}
x_at_end cleanup

export HOME="$work/home"  # the window manager's and the sound server's own settings
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The game finds the test's own sound server, or none, and never the user's.
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
sink=velmora_test

wait_until() { x_wait_until "$@"; }
window() { x_window "$1"; }
shown() { [ -n "$(window "$1")" ]; }
not_shown() { ! shown "$1"; }
running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }
click() {
  x_click_in "$@" || { fail "clicking at $2, $3 in \"$1\""; return 1; }
  sleep 0.2
}
# Brings the window titled $1 to the front and presses the keys that follow, one by one
# (x_press: no key is left held).
keys() {
  local title=$1
  shift
  x_press_in "$title" "$@" || { fail "pressing $* in \"$title\""; return 1; }
  sleep 0.3
}
fail() {
  echo "FAIL [$current]: $*"
  [ -n "$x_why" ] && echo "  $x_why"
  echo "  windows: $(x_windows_line)"
  x_why=""
  failed=1
  return 1
}

# The sound server: PulseAudio ($1 = pulseaudio) or PipeWire with its PulseAudio service
# ($1 = pipewire), either with one null sink whose sink is suspended after 5 s idle as a
# desktop's is. It runs in a process group of its own, ended as a whole.
start_sound_server() {
  if [ "$1" = pulseaudio ]; then
    printf '%s\n' "load-module module-null-sink sink_name=$sink" \
      'load-module module-native-protocol-unix' 'load-module module-suspend-on-idle' \
      "set-default-sink $sink" > "$work/sound.pa"
    setsid pulseaudio -n -F "$work/sound.pa" --daemonize=no --exit-idle-time=-1 \
      --use-pid-file=no --log-target=file:"$work/sound.log" >/dev/null 2>&1 &
    server=$!
  else
    printf '%s\n' '#!/bin/sh' 'pipewire & sleep 0.5' 'wireplumber & pipewire-pulse & wait' \
      > "$work/pipewire.sh"
    chmod +x "$work/pipewire.sh"
    setsid dbus-run-session -- "$work/pipewire.sh" >"$work/sound.log" 2>&1 &
    server=$!
  fi
  wait_until 20 pactl info >/dev/null 2>&1 || { fail "the sound server did not start"; return 1; }
  if [ "$1" = pipewire ]; then
    pactl load-module module-null-sink sink_name="$sink" >/dev/null &&
      wait_until 10 sink_there && pactl set-default-sink "$sink" ||
      { fail "no null sink on the sound server"; return 1; }
  fi
}
sink_there() { pactl list short sinks 2>/dev/null | grep -q "$sink"; }
stop_sound_server() {
  [ -n "$server" ] || return 0
  kill -CONT -- "-$server" 2>/dev/null
  kill -- "-$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=""
}
# The loudest sample the sink plays in the next $1 seconds (0 for silence, or no sound server).
loudest() {
  timeout "$1" parec -d "$sink.monitor" --raw --format=s16le --rate=8000 --channels=1 \
    --latency-msec=50 > "$work/heard.raw" 2>/dev/null
  od -An -v -td2 -w2 "$work/heard.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
# Music is heard: something far above the noise of a mute stream arrives within $1 seconds.
music_heard() {
  local end=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(loudest 2)" -gt 1000 ] && return 0
  done
  return 1
}

# Starts a copy of the program, with the media module and the music, in folder $1; the command
# before it (a namespace, a shell) is $2... when given.
launch() {
  local dir=$1
  shift
  mkdir -p "$dir"
  cp -r "$from/sound" "$from/velmora_media.so" "$dir/"
  cp "$program" "$dir/velmora"
  x_spawn --in "$dir" --log "$dir/log" "$@" ./velmora
  pid=$x_pid
}
# The edition notice comes, Enter closes it and the menu comes.
through_notice() {
  wait_until 20 shown "Velm Ostrel" || { fail "no edition notice at the start"; return 1; }
  keys "Velm Ostrel" Return
  wait_until 10 shown Velmora || { fail "no main menu after the notice"; return 1; }
}
# The menu answers keys: Tab to "New Game" and Enter open the setup window; its "Back to menu"
# brings the menu back.
menu_answers_keys() {
  keys Velmora Tab shift+Tab Return
  wait_until 10 shown "Select game type" || { fail "the menu did not answer Enter"; return 1; }
  click "Select game type" 60 408  # Back to menu
  wait_until 10 shown Velmora || { fail "the menu did not come back from the setup"; return 1; }
}
# Alt+F4 on the menu ends the program, at once and with success.
quit_from_menu() {
  keys Velmora alt+F4
  wait_until 10 ended || { fail "the program runs on after its menu was closed"; return 1; }
  wait "$pid"
  local status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
}

# The menu music starts at load and is heard while the edition notice stands. The sound system
# is loaded with it, from the media module beside the program, and not before the first window:
# the program itself needs no Qt Multimedia.
case_notice() {
  readelf -d "$program" | grep -q 'libQt6Multimedia' && fail "the program loads Qt Multimedia at its start"
  start_sound_server pulseaudio || return 1
  launch "$work/notice"
  wait_until 20 shown "Velm Ostrel" || { fail "no edition notice at the start"; return 1; }
  music_heard 15 || fail "no music under the edition notice"
  shown "Velm Ostrel" || fail "the notice went by itself"
  through_notice || return 1
  music_heard 5 || fail "the music stopped at the menu"
  quit_from_menu
}

# A sound server that takes the connection and never answers (stopped with SIGSTOP) holds the
# music only: the notice and the menu come and answer keys. Once the server goes on, the music
# comes. Quitting while the music still waits on the server ends the program at once.
case_stalled_server() {
  start_sound_server pulseaudio || return 1
  kill -STOP "$server"
  launch "$work/stalled"
  through_notice || return 1
  menu_answers_keys || return 1
  kill -CONT "$server"
  music_heard 20 || fail "no music once the sound server answered"
  quit_from_menu || return 1
  kill -STOP "$server"
  launch "$work/stalled"
  through_notice || return 1
  quit_from_menu
  kill -CONT "$server"
}

# No sound server, and JACK's store in shared memory left locked by a client killed as it opened
# it (in a /dev/shm of this test's own): the game starts, answers keys and quits, silent, and
# never goes near JACK.
case_locked_jack() {
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
  printf '%s\n' \
    'mount -t tmpfs -o mode=1777 velmora-test-shm /dev/shm || exit 90' \
    '"$1" break; [ $? -eq 137 ] || exit 91' \
    'timeout 3 "$1" open >/dev/null 2>&1; [ $? -eq 124 ] || exit 92' \
    'shift; exec "$@"' > "$work/private-shm.sh"
  export PULSE_SERVER="unix:$work/no-sound-server"
  launch "$work/jack" unshare --mount "${as_root[@]}" --propagation private sh \
    "$work/private-shm.sh" "$probe"
  local status
  if ! wait_until 20 shown "Velm Ostrel"; then
    ended && { wait "$pid"; status=$?; pid=""; }
    case ${status:-} in
      90) fail "no private /dev/shm could be mounted" ;;
      91) fail "the JACK client was not killed inside its open" ;;
      92) fail "the killed client did not leave the store locked" ;;
      *) fail "no edition notice at the start" ;;
    esac
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    return 1
  fi
  export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
  through_notice || return 1
  menu_answers_keys || return 1
  sleep 2  # time enough for the music to have tried every sink
  grep -q libjack "/proc/$pid/maps" && fail "the game loaded JACK's client library"
  quit_from_menu
}

# After a finished game the menu music comes back, however long the result screen stood: New
# Game, "Start!" with no opponent and End Turn bring the result screen with its song; it stands
# until the song has ended and the idle sink has been suspended; "Back to menu" brings the menu
# and its music. On PipeWire a stream that outlives the suspend of its sink finds the sink's
# clock started anew, and a player that resumed its old stream stayed silent.
case_back_to_menu() {
  start_sound_server pipewire || return 1
  launch "$work/back"
  through_notice || return 1
  click Velmora 360 137  # New Game
  wait_until 10 shown "Select game type" || { fail "no setup window"; return 1; }
  click "Select game type" 624 406  # Start!
  wait_until 20 not_shown "Select game type" || { fail "the game did not start"; return 1; }
  wait_until 10 shown Velmora || { fail "no game window"; return 1; }
  sleep 1
  click Velmora 108 645  # End Turn
  wait_until 20 shown "Game over" || { fail "no result screen after End Turn"; return 1; }
  music_heard 5 || fail "no song on the result screen"
  sleep 16
  keys "Game over" Return
  wait_until 10 shown Velmora || { fail "no menu after \"Back to menu\""; return 1; }
  music_heard 5 || fail "no menu music after \"Back to menu\""
  quit_from_menu
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(notice stalled_server locked_jack back_to_menu)

failed=0
for current in "${cases[@]}"; do
  started=$SECONDS
  "case_$current"
  stop
  stop_sound_server
  echo "$current: done in $((SECONDS - started)) s"
done
[ "$failed" -eq 0 ] && echo "music: ok"
exit "$failed"
