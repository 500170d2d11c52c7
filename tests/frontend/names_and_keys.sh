#!/usr/bin/env bash
# The real program as a player meets it, on an X server of its own with a real window manager
# (openbox) and xdotool as the player's hands, through x_session.sh:
#  - a shared realmling file whose name is markup, with a picture path in it, and a player whose
#    name is markup too: the setup window, the game window, the map panel, its tooltip and its
#    message show the names as typed, and the game never opens the picture (a named pipe that
#    notes the moment anything opens it);
#  - the keys set an opponent row up as a click does (what a stored profile then holds);
#  - the console takes what the player types at once, the first time and the next.
#   names_and_keys.sh <program> [--scale N] [--shots FOLDER]
# With --shots, pictures of the screen at each step go into FOLDER, for a look by eye; --scale
# runs the program at that scale factor (the clicks follow).
set -u
program=$(realpath "$1")
shift
[ -x "$program" ] || { echo "no program at $program"; exit 1; }
scale=1
shots=""
while [ $# -gt 0 ]; do
  case $1 in
    --scale) scale=$2; shift 2 ;;
    --shots) shots=$(mkdir -p "$2" && realpath "$2"); shift 2 ;;
    *) echo "unknown argument $1"; exit 1 ;;
  esac
done
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
export QT_SCALE_FACTOR=$scale X_SCALE=$scale
x_session_start --from 350 --wm --screen "$((1300 * scale))x$((1040 * scale))x24" || exit 1

work=$(mktemp -d)
pid=""
pipe_writer=""
cleanup() {
  [ -n "$pipe_writer" ] && kill "$pipe_writer" 2>/dev/null
  rm -rf "$work"
}
x_at_end cleanup

failed=0
fail() {
  echo "FAIL: $*"
  [ -n "$x_why" ] && echo "  $x_why"
  x_why=""
  failed=1
}
wait_until() { x_wait_until "$@"; }
# The visible window whose title is exactly $1: compared as text, for titles full of markup.
window() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
  done
}
shown() { [ -n "$(window "$1")" ]; }
not_shown() { ! shown "$1"; }
# Clicks at x, y (the window's own units at scale 1) inside the window titled $1.
click() {
  x_click_in "$@" || { fail "clicking at $2, $3 in \"$1\""; return 1; }
  sleep 0.3
}
hover() {
  timeout 5 xdotool mousemove --window "$(window "$1")" $(($2 * scale)) $(($3 * scale))
}
# Brings the window titled $1 to the front and presses the keys that follow, one by one; each
# press is released at once (x_press: no key is left held).
keys() {
  local title=$1
  shift
  x_press_in "$title" "$@" || { fail "pressing $* in \"$title\""; return 1; }
  sleep 0.3
}
# Types into the window that has the focus, as the player does at once.
type_text() {
  x_type_focused "$1" || fail "typing \"$1\""
  sleep 0.2
}
shot() {
  [ -n "$shots" ] && command -v import >/dev/null && import -window root "$shots/$1-x$scale.png"
}
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
unset_mark="(nothing copied)"
clipboard_marked() { [ "$(clipboard)" = "$unset_mark" ]; }
clipboard_taken() { ! clipboard_marked; }
# What the control at x, y of the window titled $1 holds, read as a player would: click it,
# select all, copy. Until the program copies, the clipboard holds a mark of this script's own,
# from an owner that stays in the foreground, so that it can be ended however the copy goes.
copied() {
  printf '%s' "$unset_mark" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
  local owner=$!
  wait_until 5 clipboard_marked
  click "$1" "$2" "$3"
  keys "$1" ctrl+a ctrl+c
  wait_until 5 clipboard_taken
  kill "$owner" 2>/dev/null
  wait "$owner" 2>/dev/null
  clipboard
}
# Chooses entry $4 of the combo at x, y of the window titled $1 by its first letter.
choose() {
  click "$1" "$2" "$3"
  keys "$1" "$4" Return
}

# The shared realmling file: its name holds markup and a picture path. The "picture" is a named
# pipe: whatever opens it lets the writer behind it note so, and reads it empty at once (each
# time: a reader would otherwise wait for a writer for ever).
dir="$work/game"
mkdir -p "$dir/realmlings"
mkfifo "$work/picture.png"
(
  while :; do
    exec 3>"$work/picture.png"
    : >"$work/picture-opened"
    exec 3>&-
  done
) &
pipe_writer=$!
name="<b>Bold</b> [*] <img src=\"$work/picture.png\">"
player="<i>Ann</i> & co"
gif() {
  printf 'GIF89a\x21\x00\x21\x00\xF0\x00\x00\xC0\x30\x30\x00\x00\x00'
  printf '\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B'
}
gif >"$dir/realmlings/Shared_transparent.gif"
gif >"$dir/realmlings/Shared_white.jpg"
{
  printf '[Velm]\r\nName=%s\r\nMap_Text=Africa\r\n' "$name"
  printf '%s\r\n' Money=1000 Materials=150 Food=300 Population=120 Technology=50 Industry=50 \
    Culture=50 Health=50 Ecology=50 Happiness=50 Farms=2 Hospitals=1 State_Residence=1 \
    Location_X=3000 Location_Y=3000 Military=3 Political_System_ID=3 Religion_ID=0 \
    Economic_Block_ID=13 Facebook_Page=None Image_Transparent=Shared_transparent.gif \
    Image_White=Shared_white.jpg
} >"$dir/realmlings/Shared.dat"
printf '[Velm]\r\nPlayer=%s\r\n' "$player" >"$dir/config.ini"
cp "$program" "$dir/velmora"

x_spawn --in "$dir" ./velmora
pid=$x_pid
x_await notice "$pid" "Velm Ostrel" 60 || { echo "FAIL: no edition notice; $x_why"; exit 1; }
keys "Velm Ostrel" Return
wait_until 10 shown Velmora || { echo "FAIL: no main menu"; exit 1; }
click Velmora 360 137  # New Game
setup="Select game type"
wait_until 10 shown "$setup" || { echo "FAIL: no setup window"; exit 1; }

# Africa, then the last realmling of its list: the shared one.
click "$setup" 146 130
keys "$setup" Home
click "$setup" 300 52
keys "$setup" End
[ "$(copied "$setup" 161 223)" = "$name" ] || fail "the Realmling box holds \"$(clipboard)\""
shot setup

# The opponent rows, set up with the keys. Each line: the relation chosen, then the keys pressed
# in the list ("click" a mouse click on row 1; shift+Tab twice reaches the list from the combo).
while read -r relation presses; do
  choose "$setup" 163 355 "$relation"
  for press in $presses; do
    if [ "$press" = click ]; then
      click "$setup" 60 263
    else
      keys "$setup" "$press"
    fi
  done
done <<'EOF'
E click Down
A shift+Tab shift+Tab space Down
E shift+Tab shift+Tab Return Up
EOF
shot setup-rows
click "$setup" 56 67  # Create
wait_until 5 shown "Create game profile" || fail "no profile question"
keys "Create game profile" k e y s Return
profile="$dir/profiles/keys.prfl"
wait_until 5 test -s "$profile" || fail "no profile stored"
rows=$(for n in 1 2 3 4; do
  printf '%s/%s ' "$(grep -a "^IA${n}_Relation=" "$profile" | tr -d '\r' | cut -d= -f2)" \
    "$(grep -a "^IA${n}_Checked=" "$profile" | tr -d '\r' | cut -d= -f2)"
done)
# Row 1 by the click, row 2 by Space, row 3 by Enter; the arrows only move; row 4 untouched.
[ "$rows" = "2/False 0/True 2/False 1/False " ] || fail "the rows hold: $rows"

click "$setup" 624 407  # Start!
wait_until 20 not_shown "$setup" || fail "the game did not start"
wait_until 10 shown Velmora || fail "no game window"
sleep 1
shot game
click Velmora 1115 36  # the Game Map tab
click Velmora 620 273  # the player's marker
hover Velmora 500 600
sleep 0.5
shot map-panel
hover Velmora 517 79  # the realmling's name
sleep 2
shot map-tooltip
click Velmora 517 79
page="$name Facebook page"
wait_until 5 shown "$page" || fail "no message titled \"$page\": $(
  for id in $(xdotool search --onlyvisible --name '.'); do xdotool getwindowname "$id"; done |
    tr '\n' ',')"
shot message
keys "$page" Return
wait_until 5 not_shown "$page" || fail "Enter did not answer the message"
[ -e "$work/picture-opened" ] && fail "the game opened the picture the name points at"

# The console: typed into at once, the first time and again after a close.
round=0
for said in "hello <b>" again; do
  round=$((round + 1))
  keys Velmora ctrl+c
  wait_until 5 shown Console || fail "no console"
  sleep 0.5
  type_text "$said"
  keys Console Return
  log=$(copied Console 100 50)
  [ "$(printf '%s' "$log" | tail -n 1)" = "$player: $said" ] ||
    fail "after \"$said\" the console's log ends in \"$(printf '%s' "$log" | tail -n 1)\""
  shot "console-$round"
  keys Console alt+F4
  wait_until 5 not_shown Console || fail "the console did not close"
done

x_end_process "$pid"
pid=""
[ "$failed" -eq 0 ] && echo "names and keys: ok"
exit "$failed"
