#!/usr/bin/env bash
# The real program on a desktop as a player meets it: an X server of its own, a real window
# manager (openbox, whose Alt+F4 closes the focused window) and xdotool as the player's hands,
# through x_session.sh. Windows are found by their titles. Each case starts the program from a
# fresh folder of its own.
#   desktop.sh <program> [--display-from N] [--scale F] [case...]
# Groups of cases run side by side, each on its own X server: --display-from gives each group
# its own first display number to look for a free one from. --scale runs the program at a whole
# scale factor F (QT_SCALE_FACTOR) on a screen F times 1280 by 1024.
set -u
program=$(realpath "$1")
shift
[ -x "$program" ] || { echo "no program at $program"; exit 1; }
first_display=99
scale=1
while [ $# -gt 0 ]; do
  case $1 in
    --display-from) first_display=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) break ;;
  esac
done
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
export X_SCALE=$scale
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
x_session_start --from "$first_display" --wm --screen "$((1280 * scale))x$((1024 * scale))x24" || exit 1

work=$(mktemp -d)
pid=""
x_at_end 'rm -rf "$work"'
mkdir -p "$work/bin"
# The browser: links that the program opens are written down instead.
printf '#!/bin/sh\necho "$@" >> "%s/opened-links"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

wait_until() { x_wait_until "$@"; }
# The visible window whose title is exactly $1 (the first one found).
window() { x_window "$1"; }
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
fail() {
  echo "FAIL [$current]: $*"
  [ -n "$x_why" ] && echo "  $x_why"
  echo "  windows: $(x_windows_line)"
  x_why=""
  failed=1
  return 1
}
# The window titled $1, or a failure naming what was shown instead (in a $(...), so the caller
# marks the case failed).
window_or_fail() {
  local id
  id=$(window "$1")
  [ -n "$id" ] && { echo "$id"; return 0; }
  echo "FAIL [$current]: no window \"$1\" to $2; windows: $(x_windows_line)"
  return 1
}
# Clicks at x, y inside the window titled $1 (x, y in the program's own pixels).
click() {
  x_click_in "$@" || { fail "clicking at $2, $3 in \"$1\""; return 1; }
  sleep 0.2
}
# Brings the window titled $1 to the front and presses the keys that follow, one by one.
keys() {
  local title=$1
  shift
  x_press_in "$title" "$@" || { fail "pressing $* in \"$title\""; return 1; }
  sleep 0.3
}
# Types the text $2 into the window titled $1.
type_in() {
  local id
  id=$(window_or_fail "$1" "type in") || { echo "$id"; failed=1; return 1; }
  x_type "$id" "$2" || fail "typing into \"$1\""
}

# Starts a copy of the program in folder $1 (as the command $2..., ./velmora unless given) and
# waits for its edition notice.
launch() {
  local dir=$1
  shift
  x_spawn --in "$dir" "${@:-./velmora}"
  pid=$x_pid
  x_await notice "$pid" "Velm Ostrel" 60 || { fail "no edition notice at the start"; return 1; }
}
answer_notice() {
  x_press "$notice" Return || { fail "answering the edition notice"; return 1; }
  x_await menu "$pid" Velmora 10 "Velm Ostrel" || { fail "no main menu after the notice"; return 1; }
}
# Starts a copy of the program in folder $1 and answers the edition notice. The copy has no
# media module beside it, so it plays no music (the music has tests of its own, music.sh).
start() {
  local dir=$1
  mkdir -p "$dir"
  cp "$program" "$dir/velmora"
  launch "$dir" && answer_notice
}
stop() {
  [ -n "$pid" ] && x_end_process "$pid"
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
  type_in Options "Ann Lee"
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
  local message
  message=$(xdotool getactivewindow 2>/dev/null)
  [ "$(xdotool getwindowname "$message" 2>/dev/null)" = Velmora ] ||
    { fail "the message is not the active window"; return 1; }
  x_press "$message" Return || fail "answering the message"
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

# Windows open centred on the screen with their frame: the middle of the frame (the inner area
# with the window manager's title bar and borders, as the server and the window manager tell
# them) lies within 2 pixels of the screen's, at scale 1 and at scale 2.
off_centre() {
  local fx fy fw fh sw sh
  read -r fx fy fw fh <<<"$(x_frame "$1")"
  read -r sw sh <<<"$(x_screen_size)"
  [ -n "$fh" ] || { echo "gone"; return 1; }
  echo "$((2 * fx + fw - sw)) $((2 * fy + fh - sh))" | awk '{print $1 / 2, $2 / 2}'
}
check_centred() {
  local id dx dy
  id=$(window_or_fail "$1" "check the place of") || { echo "$id"; failed=1; return 1; }
  read -r dx dy <<<"$(off_centre "$id")"
  awk -v x="$dx" -v y="$dy" 'BEGIN {exit !(x >= -2 && x <= 2 && y >= -2 && y <= 2)}' ||
    fail "\"$1\" lies $dx, $dy pixels off the middle ${2:-}(frame $(x_frame "$id"), extents $(x_frame_extents "$id"))"
}
# A game against seven enemies without victory or ceasefire, on Europe: the profile the setup
# window lists first.
war_profile() {
  local n
  {
    printf '[Velm]\r\nMap=4\r\nDifficulty=2\r\nVictory=4\r\nCeasefire=0\r\nRealmling=1\r\n'
    for n in 1 2 3 4 5 6 7; do
      printf 'IA%s_Name=IA %s\r\nIA%s_Checked=True\r\nIA%s_Realmling=0\r\nIA%s_Relation=2\r\n' \
        "$n" "$n" "$n" "$n" "$n"
    done
  } >"$1/profiles/War.prfl"
}
# The battle window of the current copy, when one stands.
battle_window() { xdotool search --all --onlyvisible --pid "$pid" --name '^Battle' 2>/dev/null | head -n 1; }
battle_shown() { [ -n "$(battle_window)" ]; }
# Ends turns until an enemy's invasion brings the battle window (the End Turn button is 46
# pixels above the game window's bottom edge, 112 from its left).
play_to_battle() {
  local game h turn
  game=$(window_or_fail Velmora "end turns in") || { echo "$game"; failed=1; return 1; }
  for turn in $(seq 1 80); do
    read -r _ _ _ h <<<"$(x_client "$game")"
    x_click "$game" 112 "$(awk -v h="$h" -v s="$X_SCALE" 'BEGIN {printf "%d", h / s - 46}')"
    wait_until 2 battle_shown && return 0
  done
  fail "no battle after 80 turns"
}
# Drags the window $1 by its title bar, as far as $2, $3 screen pixels.
drag_window() {
  local x y w h
  read -r x y w h <<<"$(x_frame "$1")"
  read -r _ _ top _ <<<"$(x_frame_extents "$1")"
  timeout 10 xdotool mousemove "$((x + w / 2))" "$((y + top / 2))" mousedown 1 sleep 0.2 \
    mousemove "$((x + w / 2 + $2 / 2))" "$((y + top / 2 + $3 / 2))" sleep 0.2 \
    mousemove "$((x + w / 2 + $2))" "$((y + top / 2 + $3))" sleep 0.2 mouseup 1
  sleep 0.5
}
case_centred() {
  local dir="$work/centred" battle
  mkdir -p "$dir/profiles"
  cp "$program" "$dir/velmora"
  war_profile "$dir"
  launch "$dir" || return 1
  check_centred "Velm Ostrel"
  answer_notice || return 1
  check_centred Velmora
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
  # The profile list's first profile, then Start!.
  click "Select game type" 148 68
  keys "Select game type" Escape Down
  click "Select game type" 624 408
  x_await game "$pid" Velmora 60 "Select game type" || { fail "no game window after Start!"; return 1; }
  wait_until 10 not_shown "Select game type"
  check_centred Velmora
  keys Velmora ctrl+c
  wait_until 10 shown Console || { fail "no console from the game menu"; return 1; }
  check_centred Console
  keys Console alt+F4
  wait_until 5 not_shown Console || fail "the console stayed"
  play_to_battle || return 1
  battle=$(battle_window)
  local title
  title=$(xdotool getwindowname "$battle")
  check_centred "$title"
  # The battle window cannot be dragged: it stays where it opened.
  drag_window "$battle" 120 90
  check_centred "$title" "after a drag "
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

# Realmling files whose pictures were forged to declare huge sizes in a few bytes (a GIF of
# 18,220 by 20 in 35 bytes, a BMP stored top down of 5 by 8,519,491): New Game opens the setup
# window as usual, and only the realmling whose pictures hold is listed after the built-in ones.
byte() { printf "\\x$(printf %02x "$1")"; }
gif() {  # a GIF of $1 by $2 pixels, with one pixel of data
  printf 'GIF89a'
  byte $(($1 & 255)); byte $(($1 >> 8)); byte $(($2 & 255)); byte $(($2 >> 8))
  printf '\xf0\x00\x00\xc0\x30\x30\x00\x00\x00'
  printf '\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b'
}
realmling_file() {  # folder, name
  printf '[Velm]\r\nName=%s\r\nMap_Text=Europe\r\nImage_Transparent=%s_transparent.gif\r\nImage_White=%s_white.jpg\r\n' \
    "$2" "$2" "$2" > "$1/$2.dat"
}
case_forged_pictures() {
  local dir="$work/forged/realmlings"
  mkdir -p "$dir"
  for name in Amber Zephyr Zinc; do
    realmling_file "$dir" "$name"
    gif 33 33 > "$dir/${name}_transparent.gif"
    gif 84 84 > "$dir/${name}_white.jpg"
  done
  gif 18220 20 > "$dir/Zephyr_transparent.gif"
  # BM, sizes and offsets, a 40-byte header of 5 by -8,519,491 pixels at 24 bits, and 40 bytes.
  printf 'BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x05\x00\x00\x00\xbd\x00\x7e\xff\x01\x00\x18\x00' \
    > "$dir/Zinc_white.jpg"
  head -c 40 /dev/zero >> "$dir/Zinc_white.jpg"
  start "$work/forged" || return 1
  open_from_menu NewGame "Select game type" || return 1
  click "Select game type" 300 52  # the list's first row
  keys "Select game type" End
  local last
  last=$(realmling_box)
  [ "$last" = "Amber" ] || fail "the list ends with \"$last\", not Amber"
  running || fail "the game ended"
  stop
}

# Types a name into the options and clicks "Set player name"; the options stay open. Answers
# the message box and fails when none came.
set_player_name() {
  open_from_menu Options Options || return 1
  click Options 73 182  # the name box
  keys Options ctrl+a
  type_in Options "$1"
  click Options 73 211  # Set player name
  two_velmoras() { [ "$(count Velmora)" -eq 2 ]; }
  wait_until 5 two_velmoras || { fail "no message after Set player name"; return 1; }
  answer_message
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
    # The parent-death signal again after the change of user, which clears it.
    as_user=(setpriv --pdeathsig KILL --reuid=65534 --regid=65534 --clear-groups)
  fi
  mkdir -p "$work/player-home" && chmod 777 "$work/player-home"
  cp "$XAUTHORITY" "$work/xauth" && chmod 644 "$work/xauth"
  chmod 755 "$work" && chmod 555 "$dir"
  x_at_end "chmod 755 '$dir'"
  launch "$dir" "${as_user[@]}" env XAUTHORITY="$work/xauth" HOME="$work/player-home" ./velmora ||
    { chmod 755 "$dir"; return 1; }
  answer_notice || { chmod 755 "$dir"; return 1; }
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

# A config.ini made read-only stays as it is whoever runs the game, the administrator too (the
# user CI runs as): "Set player name" answers with a message and the file keeps its name. What
# the message says, the options' model test reads.
case_readonly_config() {
  local dir="$work/readonly-config"
  mkdir -p "$dir"
  printf '[Velm]\r\nPlayer=Ann\r\n' > "$dir/config.ini"
  chmod 444 "$dir/config.ini"
  start "$dir" || return 1
  set_player_name Bea || return 1
  [ "$(od -An -c "$dir/config.ini")" = "$(printf '[Velm]\r\nPlayer=Ann\r\n' | od -An -c)" ] ||
    fail "a read-only config.ini was changed: $(od -c "$dir/config.ini")"
  running || fail "the game ended"
  stop
}

cases=("$@")
# ctest runs these in groups (CMakeLists.txt): a new case goes into one of them too.
[ ${#cases[@]} -gt 0 ] ||
  cases=(menu_close options_enter setup_keys credits_keys huge_files readonly_folder
    readonly_config enter_buttons centred forged_pictures cut_names)

failed=0
for current in "${cases[@]}"; do
  started=$SECONDS
  if declare -F "case_$current" >/dev/null; then
    "case_$current"
  else
    fail "no such case"
  fi
  stop
  echo "$current: done in $((SECONDS - started)) s"
done
[ "$failed" -eq 0 ] && echo "desktop: ok"
exit "$failed"
