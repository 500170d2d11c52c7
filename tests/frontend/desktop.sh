#!/usr/bin/env bash
# The real program on a desktop as a player meets it: an X server (Xvfb), a real window manager
# (openbox, whose Alt+F4 closes the focused window) and xdotool as the player's hands. Windows
# are found by their titles. Each case starts the program from a fresh folder of its own.
#   desktop.sh <program> [--display-from N] [case...]
# Groups of cases run side by side, each on its own X server: --display-from gives each group
# its own first display number to look for a free one from, so that two starting together do
# not take the same.
set -u
program=$(realpath "$1")
shift
[ -x "$program" ] || { echo "no program at $program"; exit 1; }
if [ "${1:-}" != "--on-desktop" ]; then
  first_display=99
  if [ "${1:-}" = "--display-from" ]; then
    first_display=$2
    shift 2
  fi
  # -noreset: by default the server resets as its last client leaves (a probe of the window
  # manager, a closed copy of the program), and a client connecting meanwhile is turned away.
  exec xvfb-run -a -n "$first_display" -s "-screen 0 1280x1024x24 -noreset" "$0" "$program" \
    --on-desktop "$@"
fi
shift

work=$(mktemp -d)
pid=""
wm=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
export HOME="$work/home"  # the window manager's own settings, not the user's
mkdir -p "$HOME" "$work/bin"
# The browser: links that the program opens are written down instead.
printf '#!/bin/sh\necho "$@" >> "%s/opened-links"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# wait_until <seconds> <command...>: true as soon as the command is, false after the time.
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}
# The visible window whose title is exactly $1 (the first one found).
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [ -n "$(window "$1")" ]; }
not_shown() { ! shown "$1"; }
count() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
visible_titles() {
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    xdotool getwindowname "$id"
  done | sort
}
running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }
# Clicks at x, y inside the window titled $1.
click() {
  timeout 5 xdotool mousemove --window "$(window "$1")" "$2" "$3" click 1
  sleep 0.2
}
# Brings the window titled $1 to the front and presses the keys that follow, one by one.
keys() {
  local id
  id=$(window "$1")
  shift
  timeout 5 xdotool windowactivate --sync "$id" 2>/dev/null
  for key in "$@"; do
    timeout 5 xdotool key --clearmodifiers "$key"
    sleep 0.1
  done
  sleep 0.3
}
fail() {
  echo "FAIL [$current]: $*"
  failed=1
  return 1
}

# Starts a copy of the program in folder $1 and answers the edition notice. The copy has no
# media module beside it, so it plays no music (the music has tests of its own, music.sh).
start() {
  local dir=$1
  mkdir -p "$dir"
  cp "$program" "$dir/velmora"
  (cd "$dir" && exec ./velmora >/dev/null 2>&1) &
  pid=$!
  wait_until 20 shown "Velm Ostrel" || { fail "no edition notice at the start"; return 1; }
  keys "Velm Ostrel" Return
  wait_until 10 shown Velmora || { fail "no main menu after the notice"; return 1; }
}
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
}

# The menu's buttons (x, y inside the 721 by 459 menu).
menu_button() {
  case $1 in
    NewGame) echo "360 137" ;;
    Options) echo "360 221" ;;
    Credits) echo "360 305" ;;
  esac
}
open_from_menu() {
  # shellcheck disable=SC2046
  click Velmora $(menu_button "$1")
  wait_until 10 shown "$2" || { fail "\"$2\" did not open"; return 1; }
}

# Closing the menu through the window manager ends the program as "Quit Velm" does, and the next
# start is a normal one (the edition notice, not "Velm is already running").
case_menu_close() {
  start "$work/menu" || return 1
  keys Velmora alt+F4
  wait_until 10 ended || { fail "the program runs on after its menu was closed"; return 1; }
  wait "$pid"
  local status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  start "$work/menu" || return 1
  shown "Velm is already running" && fail "the second start was refused"
  keys Velmora alt+F4
  wait_until 10 ended || fail "the second copy runs on after its menu was closed"
  pid=""
}

# Enter in the options' name box presses no button: config.ini keeps its Language (and all else).
case_options_enter() {
  local dir="$work/options"
  mkdir -p "$dir/languages"
  printf '[Velm]\r\nLanguage=Deutsch.lang\r\nPlayer=Ana\r\n' > "$dir/config.ini"
  : > "$dir/languages/Deutsch.lang"
  cp "$dir/config.ini" "$work/config-before"
  start "$dir" || return 1
  open_from_menu Options Options || return 1
  click Options 73 182  # the name box
  keys Options ctrl+a
  timeout 5 xdotool type --delay 30 "Ann Lee"
  keys Options Return
  cmp -s "$dir/config.ini" "$work/config-before" || fail "Enter in the name box changed config.ini"
  grep -q 'Language=Deutsch.lang' "$dir/config.ini" || fail "config.ini lost its Language"
  shown Options || fail "Enter closed the options"
  [ "$(count Velmora)" -eq 1 ] || fail "Enter showed a message"
  keys Options Escape
  shown Options || fail "Escape closed the options"
  keys Options alt+F4
  wait_until 5 not_shown Options || fail "the close box did not close the options"
  shown Velmora || fail "the menu went with the options"
  stop
}

# In the setup window the keys choose the realmling as a click does: the "Realmling:" box
# follows. The box is read as a player would: click it, select all, copy.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
clipboard_filled() { [ -n "$(clipboard)" ]; }
realmling_box() {
  printf '' | xclip -selection clipboard  # emptied, so an earlier copy is never read as this one
  click "Select game type" 160 224
  keys "Select game type" ctrl+a ctrl+c
  wait_until 5 clipboard_filled
  clipboard
}
case_setup_keys() {
  start "$work/setup" || return 1
  open_from_menu NewGame "Select game type" || return 1
  local shown_name
  while read -r expected presses; do
    click "Select game type" 300 52  # the list's first row
    # shellcheck disable=SC2086
    keys "Select game type" $presses
    shown_name=$(realmling_box)
    [ "$shown_name" = "$expected" ] ||
      fail "after $presses the box shows \"$shown_name\", not \"$expected\""
  done <<'EOF'
Botswana Down Down Down
Vanuatu End
Algeria End Home
EOF
  stop
}

# A name too long for its box ends in "…" and shows the whole name as a tooltip when the pointer
# rests on it; a name that fits shows none. (What the tooltip reads is a view test's.)
tooltip_shown() {
  local id
  for id in $(xdotool search --onlyvisible --class velmora 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
  done
  return 1
}
no_tooltip() { ! tooltip_shown; }
# Rests the pointer at x, y inside the window titled $1.
rest_on() {
  timeout 5 xdotool mousemove --window "$(window "$1")" "$2" "$3"
  sleep 0.1
  timeout 5 xdotool mousemove_relative 1 1
}
case_cut_names() {
  local dir="$work/cut"
  mkdir -p "$dir/profiles"
  : > "$dir/profiles/Pa$(printf '\303\255')ses Bajos & co..prfl"
  start "$dir" || return 1
  open_from_menu NewGame "Select game type" || return 1
  click "Select game type" 148 68  # the profile box opens its list
  click "Select game type" 148 88  # the profile, below "No selected profile"
  rest_on "Select game type" 148 68
  wait_until 5 tooltip_shown || fail "the cut profile name shows no tooltip"
  rest_on "Select game type" 160 153  # "Medium" fits its box
  sleep 1.5
  no_tooltip || fail "a name that fits shows a tooltip"
  stop
}

# In the credits window Enter in the staff list opens nothing and Escape closes nothing; Tab to
# "Help at forum" and Enter opens the forum, once.
case_credits_keys() {
  start "$work/credits" || return 1
  open_from_menu Credits "Credits and Help" || return 1
  local before
  before=$(visible_titles)
  keys "Credits and Help" Return KP_Enter Escape
  [ -e "$work/opened-links" ] && fail "a key in the list opened a link: $(cat "$work/opened-links")"
  keys "Credits and Help" Tab Return Escape
  [ "$(wc -l < "$work/opened-links" 2>/dev/null)" = 1 ] || fail "Enter on the forum button opened: $(cat "$work/opened-links" 2>/dev/null)"
  [ "$(visible_titles)" = "$before" ] || fail "the windows changed: $(visible_titles | tr '\n' ',')"
  keys "Credits and Help" alt+F4
  wait_until 5 not_shown "Credits and Help" || fail "the close box did not close the credits"
  stop
}

# A button that has the focus answers Enter. Each row of the table opens a window from the menu
# (or stays on the menu), clicks a control there (or leaves the focus where the window put it),
# presses Tab to reach the button and Enter, and checks that the button did what its click does.
creator_title=$(printf 'Velm Creator \302\251')
setup_opened() { shown "Select game type"; }
player_stored() { grep -q "^Player=Ann Lee" "$work/enter/config.ini" 2>/dev/null; }
squads_stored() { grep -q "^Military=2" "$work/enter/realmlings/Name.dat" 2>/dev/null; }
one_velmora() { [ "$(count Velmora)" -eq 1 ]; }
messages_up() { [ "$(count Velmora)" -ge 2 ]; }
# The message a button's click shows (titled "Velmora", as the menu is) is answered with Enter.
answer_message() {
  wait_until 5 messages_up || return 0
  timeout 5 xdotool key --clearmodifiers Return
  wait_until 5 one_velmora || fail "Enter did not close the message"
}
open_nothing() { :; }
open_options() { open_from_menu Options Options; }
open_creator() { click Velmora 360 263 && wait_until 10 shown "$creator_title"; }
leave_setup() {
  click "Select game type" 60 408  # "Back to menu"
  wait_until 5 not_shown "Select game type" || fail "\"Back to menu\" left the setup window open"
}
leave_window() {
  answer_message
  keys "$1" alt+F4
  wait_until 5 not_shown "$1" || fail "the close box did not close \"$1\""
}
case_enter_buttons() {
  start "$work/enter" || return 1
  local opener title place presses check leave
  while IFS='|' read -r opener title place presses check leave; do
    title=${title//@creator@/$creator_title}
    "$opener" || { fail "$opener found no window"; continue; }
    # shellcheck disable=SC2086
    [ -n "$place" ] && click "$title" $place
    # shellcheck disable=SC2086
    keys "$title" $presses
    wait_until 10 "$check" || fail "in \"$title\", $presses: not $check"
    "$leave" "$title"
  done <<'EOF2'
open_nothing|Velmora||Tab shift+Tab Return|setup_opened|leave_setup
open_options|Options|73 182|ctrl+a A n n space L e e Tab Return|player_stored|leave_window
open_creator|@creator@|300 300|Tab Return KP_Enter ctrl+g|squads_stored|leave_window
EOF2
  stop
}

# Windows open centred on the 1280 by 1024 screen with their frame: how far the middle of the
# frame (the inner area and the window manager's title bar and borders) lies from the screen's.
off_centre() {
  local id X Y WIDTH HEIGHT left right top bottom
  id=$(window "$1")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  echo "$((X - left + (WIDTH + left + right) / 2 - 640)) $((Y - top + (HEIGHT + top + bottom) / 2 - 512))"
}
check_centred() {
  local dx dy
  read -r dx dy <<<"$(off_centre "$1")"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "\"$1\" lies $dx, $dy pixels off the middle"
}
case_centred() {
  start "$work/centred" || return 1
  open_from_menu Options Options || return 1
  check_centred Options
  keys Options alt+F4
  open_from_menu Credits "Credits and Help" || return 1
  check_centred "Credits and Help"
  keys "Credits and Help" alt+F4
  open_creator || { fail "no creator"; return 1; }
  check_centred "$creator_title"
  click "$creator_title" 380 130  # "Set location"
  wait_until 10 shown "Set custom realmling location" || { fail "no location picker"; return 1; }
  check_centred "Set custom realmling location"
  keys "Set custom realmling location" alt+F4
  keys "$creator_title" alt+F4
  open_from_menu NewGame "Select game type" || return 1
  check_centred "Select game type"
  stop
}

# Settings, language and realmling files far larger than memory (sparse, 30 GB each): the game
# starts with the built-in captions, the setup window opens, and the player's name is stored
# after the zeros of config.ini without it being read into memory or copied byte by byte.
case_huge_files() {
  local dir="$work/huge"
  mkdir -p "$dir/languages" "$dir/realmlings"
  truncate -s 30G "$dir/config.ini" "$dir/languages/English.lang" "$dir/realmlings/Huge.dat"
  start "$dir" || return 1
  open_from_menu NewGame "Select game type" || return 1
  click "Select game type" 64 408  # Back to menu
  wait_until 10 shown Velmora || { fail "the menu did not come back"; return 1; }
  set_player_name Bea || return 1
  [ "$(tail -c 22 "$dir/config.ini" | od -An -c | tr -s ' ')" = \
    "$(printf '\r\n[Velm]\r\nPlayer=Bea\r\n' | od -An -c | tr -s ' ')" ] ||
    fail "config.ini does not end with the name: $(tail -c 22 "$dir/config.ini" | od -c)"
  [ "$(du -k "$dir/config.ini" | cut -f1)" -lt 1024 ] || fail "config.ini lost its hole"
  running || fail "the game ended"
  stop
  rm -f "$dir/config.ini" "$dir/languages/English.lang" "$dir/realmlings/Huge.dat"
}

# Types a name into the options and clicks "Set player name"; the options stay open. Answers
# the message box and fails when none came.
set_player_name() {
  open_from_menu Options Options || return 1
  click Options 73 182  # the name box
  keys Options ctrl+a
  timeout 5 xdotool type --delay 30 "$1"
  click Options 73 211  # Set player name
  two_velmoras() { [ "$(count Velmora)" -eq 2 ]; }
  wait_until 5 two_velmoras || { fail "no message after Set player name"; return 1; }
  timeout 5 xdotool key Return
  sleep 0.3
  keys Options alt+F4
  wait_until 5 not_shown Options
}

# A program folder the player may not write, with a config.ini the player may write: "Set player
# name" stores the name in place (as an ordinary user: root may write anywhere). A config.ini
# that may not be written either keeps its content.
case_readonly_folder() {
  local dir="$work/readonly" as_user=()
  mkdir -p "$dir"/languages "$dir"/profiles "$dir"/realmlings "$dir"/saves "$dir"/Objects
  printf '[Velm]\r\nLanguage=English.lang\r\nPlayer=Ann\r' > "$dir/config.ini"
  cp "$program" "$dir/velmora"
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$dir/config.ini"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  mkdir -p "$work/player-home" && chmod 777 "$work/player-home"
  cp "$XAUTHORITY" "$work/xauth" && chmod 644 "$work/xauth"
  chmod 755 "$work" && chmod 555 "$dir"
  (cd "$dir" && exec "${as_user[@]}" env XAUTHORITY="$work/xauth" HOME="$work/player-home" \
     ./velmora >/dev/null 2>&1) &
  pid=$!
  wait_until 20 shown "Velm Ostrel" || { fail "no edition notice at the start"; chmod 755 "$dir"; return 1; }
  keys "Velm Ostrel" Return
  wait_until 10 shown Velmora || { fail "no main menu after the notice"; chmod 755 "$dir"; return 1; }
  set_player_name Bea
  [ "$(od -An -c "$dir/config.ini")" = "$(printf '[Velm]\r\nLanguage=English.lang\r\nPlayer=Bea\r' | od -An -c)" ] ||
    fail "config.ini holds: $(od -c "$dir/config.ini")"
  chmod 444 "$dir/config.ini"
  set_player_name Cy
  grep -q 'Player=Bea' "$dir/config.ini" || fail "a read-only config.ini was changed"
  running || fail "the game ended"
  stop
  chmod 755 "$dir"
}

cases=("$@")
# ctest runs these in groups (CMakeLists.txt): a new case goes into one of them too.
[ ${#cases[@]} -gt 0 ] ||
  cases=(menu_close options_enter setup_keys credits_keys huge_files readonly_folder enter_buttons
    centred cut_names)

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# A loaded machine (the sanitizer build, other X servers starting beside this one) can take its
# time to bring the window manager up.
wait_until 30 wm_up || {
  echo "the window manager did not start (openbox $(kill -0 "$wm" 2>/dev/null && echo running || echo ended))"
  exit 1
}

failed=0
for current in "${cases[@]}"; do
  started=$SECONDS
  "case_$current"
  stop
  echo "$current: done in $((SECONDS - started)) s"
done
[ "$failed" -eq 0 ] && echo "desktop: ok"
exit "$failed"
