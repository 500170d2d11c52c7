# The X session of every script that drives the real program as a player would (the desktop and
# single-copy tests, the timed runs in bench/): an X server of its own, a window manager when
# asked, the programs started on it, and the player's hands. Sourced by bash scripts:
#   . tests/frontend/x_session.sh
#   x_session_start [--from N] [--screen WxHxD] [--wm] [--server-cpus LIST]
#
# Keys go only through x_press and x_type. Both send each press and its release through the
# server's test extension, never to a window: a window that closes on the press (a message box
# answered with Enter) takes no release, and a release sent to it would leave the key held in
# the server, where it repeats into every window that comes after. After each call the server
# is asked which keys it holds (x_keys_down, built beside the tests), and a held key fails the
# step.
#
# Whatever ends the script (the end of its steps, a failure, Ctrl+C, a test runner's kill, even
# SIGKILL), the programs started through x_spawn, the window manager and the X server end with
# it: each is started with the kernel's parent-death signal, and the end of the shell runs
# x_session_end.
#
# Failures: the helpers return 1 and leave the reason in x_why, naming the window awaited and
# the windows found (x_windows); the calling script says which step failed.

x_session_dir=""
x_server=""
x_wm=""
x_pid=""
x_why=""
x_session_pids=()
x_session_at_end=()
# The programs' scale, for clicks given in the window's own (logical) pixels.
X_SCALE=${X_SCALE:-1}

# Runs a command when the session ends, before the programs are ended; the last added runs first.
x_at_end() { x_session_at_end+=("$1"); }

# Ends a process and waits for it: a polite TERM, then KILL after two seconds.
x_end_process() {
  local p=$1 i
  kill -0 "$p" 2>/dev/null || { { wait "$p"; } 2>/dev/null; return 0; }
  kill -TERM "$p" 2>/dev/null
  for i in $(seq 1 20); do
    kill -0 "$p" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$p" 2>/dev/null
  { wait "$p"; } 2>/dev/null
  return 0
}

x_session_end() {
  local status=$? i
  trap - EXIT HUP INT TERM
  for ((i = ${#x_session_at_end[@]} - 1; i >= 0; i--)); do
    eval "${x_session_at_end[$i]}"
  done
  for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
    x_end_process "${x_session_pids[$i]}"
  done
  [ -n "$x_server" ] && x_end_process "$x_server"
  [ -n "$x_session_dir" ] && rm -rf "$x_session_dir"
  x_server=""
  x_session_dir=""
  return "$status"
}

# Starts a program on the session's server and keeps its pid in x_pid; it ends with the session.
#   x_spawn [--in DIR] [--log FILE] [--] COMMAND [ARGS...]
# The program's own pid is x_pid (no shell stands between), so x_await finds its windows. Must
# be called from the script's own shell, not from a $(...) subshell.
x_spawn() {
  local dir=. log=/dev/null
  while [ $# -gt 0 ]; do
    case $1 in
      --in) dir=$2; shift 2 ;;
      --log) log=$2; shift 2 ;;
      --) shift; break ;;
      *) break ;;
    esac
  done
  (cd "$dir" && exec setpriv --pdeathsig KILL "$@") >>"$log" 2>&1 &
  x_pid=$!
  x_session_pids+=("$x_pid")
}

# wait_until <seconds> <command...>: true as soon as the command is, false after the time.
x_wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

x_session_start() {
  local from=200 screen=1280x1024x24 wm=0 pin=() n tries cookie
  while [ $# -gt 0 ]; do
    case $1 in
      --from) from=$2; shift 2 ;;
      --screen) screen=$2; shift 2 ;;
      --wm) wm=1; shift ;;
      --server-cpus) [ -n "$2" ] && pin=(taskset -c "$2"); shift 2 ;;
      *) echo "x_session_start: unknown option $1" >&2; return 2 ;;
    esac
  done
  x_session_dir=$(mktemp -d)
  trap x_session_end EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  [ -n "${X_KEYS_DOWN:-}" ] && [ -x "$X_KEYS_DOWN" ] || {
    echo "x_session_start: X_KEYS_DOWN names no program (${X_KEYS_DOWN:-unset}): build x_keys_down" >&2
    return 2
  }

  # The programs under test: X11, no session bus (Qt would fork D-Bus's autolaunch helper, whose
  # child briefly holds every descriptor of the program, its single-copy lock too), no session
  # manager, and a home of their own for the window manager's and the toolkit's settings.
  export QT_QPA_PLATFORM=xcb
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  unset SESSION_MANAGER
  export HOME="$x_session_dir/home"
  mkdir -p "$HOME"

  # A display of our own: the first free number from $from. Two scripts starting together may
  # pick the same; the server that loses finds the display taken and ends, and we try the next.
  export XAUTHORITY="$x_session_dir/Xauthority"
  : >"$XAUTHORITY"
  cookie=$(mcookie)
  n=$from
  for tries in $(seq 1 40); do
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    xauth -q -f "$XAUTHORITY" add ":$n" . "$cookie"
    rm -f "$x_session_dir/ready"
    (exec "${pin[@]}" setpriv --pdeathsig KILL Xvfb ":$n" -screen 0 "$screen" -nolisten tcp \
      -noreset -auth "$XAUTHORITY" -displayfd 3 3>"$x_session_dir/ready") \
      >>"$x_session_dir/server.log" 2>&1 &
    x_server=$!
    # -displayfd: the server writes its number once it takes connections.
    x_session_server_ready() { [ -s "$x_session_dir/ready" ] || ! kill -0 "$x_server" 2>/dev/null; }
    x_wait_until 30 x_session_server_ready
    if [ -s "$x_session_dir/ready" ] && kill -0 "$x_server" 2>/dev/null; then
      export DISPLAY=":$n"
      break
    fi
    x_end_process "$x_server"
    x_server=""
    n=$((n + 1))
  done
  [ -n "$x_server" ] || {
    echo "x_session_start: no X server would start (tried up to :$n):" >&2
    tail -n 5 "$x_session_dir/server.log" >&2
    return 1
  }

  [ "$wm" -eq 1 ] || return 0
  x_spawn --log "$x_session_dir/wm.log" openbox --sm-disable
  x_wm=$x_pid
  x_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  # A loaded machine (a sanitizer build, other servers starting beside this one) can take its
  # time to bring the window manager up.
  x_wait_until 30 x_wm_up || {
    echo "x_session_start: the window manager did not come up on $DISPLAY" \
      "(openbox $(kill -0 "$x_wm" 2>/dev/null && echo running || echo ended)):" >&2
    tail -n 5 "$x_session_dir/wm.log" >&2
    return 1
  }
}

# --- Windows ------------------------------------------------------------------------------------

# The visible windows with a title, one a line: id, pid and "title".
x_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    printf '%s pid %s "%s"\n' "$id" "$(xdotool getwindowpid "$id" 2>/dev/null || echo '?')" \
      "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}
# The same list on one line, for a failure message.
x_windows_line() {
  local listed
  listed=$(x_windows | paste -sd ';' | sed 's/;/; /g')
  echo "${listed:-none}"
}

# The title $1 as a pattern that matches it alone.
x_title_pattern() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$()+?{}|]/\\&/g')"; }
# What a process is doing, for a failure: its state, the kernel function it waits in, the CPU
# time it has used and how long it has run.
x_process_state() {
  ps -o stat=,wchan=,time=,etime= -p "$1" 2>/dev/null |
    awk '{printf "state %s, waiting in %s, CPU %s in %s", $1, $2, $3, $4}'
}
# The first visible window whose title is exactly $1 (of any program).
x_window() { xdotool search --onlyvisible --name "$(x_title_pattern "$1")" 2>/dev/null | head -n 1; }

# x_await VAR PID TITLE SECONDS [TOLERATED]: waits for the window titled TITLE of process PID and
# sets VAR to its id. Fails at once (reason in x_why) when the process ends, or when it shows a
# window of another title instead (a menu where a notice was awaited), unless that title matches
# the pattern TOLERATED (a window that may still stand meanwhile, such as the one just answered).
x_await() {
  local var=$1 pid=$2 title=$3 until=$((SECONDS + $4)) tolerated=${5:-} id name
  printf -v "$var" '%s' ""
  while :; do
    for id in $(xdotool search --all --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
      name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
      if [ "$name" = "$title" ]; then
        printf -v "$var" '%s' "$id"
        return 0
      fi
      if [ -z "$tolerated" ] || ! [[ $name =~ ^($tolerated)$ ]]; then
        x_why="awaited \"$title\" of process $pid, which shows \"$name\" ($id) instead; windows: $(x_windows_line)"
        return 1
      fi
    done
    if ! kill -0 "$pid" 2>/dev/null; then
      x_why="awaited \"$title\" of process $pid, which has ended; windows: $(x_windows_line)"
      return 1
    fi
    if [ "$SECONDS" -ge "$until" ]; then
      x_why="awaited \"$title\" of process $pid for $4 s ($(x_process_state "$pid")); windows: $(x_windows_line)"
      return 1
    fi
    sleep 0.1
  done
}

# Where the window's inner area stands on the screen, in screen pixels: "x y width height",
# read from the server (not from xdotool's geometry, which counts the frame twice).
x_client() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2}
    END {if (w == "") exit 1; print x, y, w, h}'
}
# The frame the window manager put around the window: "left right top bottom" (0 0 0 0 for none).
x_frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  echo "${extents:-0 0 0 0}"
}
# The window with its frame, in screen pixels: "x y width height".
x_frame() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(x_client "$1")" || return 1
  [ -n "$h" ] || return 1
  read -r left right top bottom <<<"$(x_frame_extents "$1")"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
x_screen_size() { xwininfo -root | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'; }

# --- The player's hands ---------------------------------------------------------------------

# The keys the server holds down; fails (x_why) when any is. A key the test extension has just
# released may show for a moment: it is asked again for up to a second.
x_no_key_held() {
  local held i
  for i in $(seq 1 10); do
    held=$("$X_KEYS_DOWN") || { x_why="the X server could not be asked for its keys"; return 1; }
    [ -z "$held" ] && return 0
    sleep 0.1
  done
  x_why="keys left held in the X server: $(echo "$held" | paste -sd ',')"
  return 1
}

# Brings window $1 to the front, so that the keys typed next go to it: through the window
# manager when one runs, else by giving it the focus directly.
x_activate() {
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 && return 0
  else
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 && return 0
  fi
  x_why="window $1 could not be brought to the front (gone?); windows: $(x_windows_line)"
  return 1
}

# x_press WINDOW KEY...: brings the window to the front and presses the keys one by one, each
# pressed and released through the server. A press cut short (xdotool stopped) is released all
# the same, and no key is held afterwards, or the step fails.
x_press() {
  local id=$1 key
  shift
  x_activate "$id" || return 1
  for key in "$@"; do
    if ! timeout 5 xdotool key --clearmodifiers "$key"; then
      timeout 5 xdotool keyup "$key" 2>/dev/null
      x_why="the key $key could not be sent to window $id"
      x_no_key_held
      return 1
    fi
    sleep 0.1
  done
  x_no_key_held
}

# x_type WINDOW TEXT: brings the window to the front and types the text, each character pressed
# and released through the server.
x_type() {
  x_activate "$1" || return 1
  timeout 10 xdotool type --clearmodifiers --delay 30 "$2" ||
    { x_why="the text could not be typed into window $1"; x_no_key_held; return 1; }
  x_no_key_held
}

# x_type_focused TEXT: types the text into whatever window has the focus now, as a player who
# types at once into a window that has just come up.
x_type_focused() {
  timeout 10 xdotool type --clearmodifiers --delay 30 "$1" ||
    { x_why="the text could not be typed"; x_no_key_held; return 1; }
  x_no_key_held
}

# x_click WINDOW X Y: clicks at X, Y of the window's inner area, given in the program's own
# pixels (multiplied by X_SCALE), placed from where the inner area really stands.
x_click() {
  local cx cy w h
  read -r cx cy w h <<<"$(x_client "$1")"
  [ -n "$h" ] || { x_why="window $1 is gone; windows: $(x_windows_line)"; return 1; }
  timeout 5 xdotool mousemove "$(x_scaled "$cx" "$2")" "$(x_scaled "$cy" "$3")" click 1
}

# x_titled VAR TITLE: sets VAR to the visible window titled TITLE; fails (x_why) naming the
# windows shown when there is none.
x_titled() {
  printf -v "$1" '%s' "$(x_window "$2")"
  [ -n "${!1}" ] && return 0
  x_why="no window \"$2\"; windows: $(x_windows_line)"
  return 1
}
# x_click_in TITLE X Y and x_press_in TITLE KEY...: x_click and x_press on the window titled TITLE.
x_click_in() {
  local id
  x_titled id "$1" || return 1
  x_click "$id" "$2" "$3" || { x_why="the click at $2, $3 in \"$1\" missed"; return 1; }
}
x_press_in() {
  local id title=$1
  shift
  x_titled id "$title" || return 1
  x_press "$id" "$@"
}
# The screen pixel at offset $2 (the program's pixels) from screen pixel $1.
x_scaled() { awk -v base="$1" -v offset="$2" -v scale="$X_SCALE" 'BEGIN {printf "%d", base + offset * scale}'; }
