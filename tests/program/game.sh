# Drives the real program under the virtual display that with_xvfb.sh made:
# starts it in a folder, clicks through its menus and message boxes, and
# waits for what it shows, each wait bounded. Sourced by the tests beside it.
#   game_start FOLDER [LAUNCHER...]   LAUNCHER runs before the game (setpriv, prlimit)
set -euo pipefail
[ -n "${DISPLAY:-}" ] || { echo "needs a display: run under scripts/with_xvfb.sh" >&2; exit 2; }
[ -x "${1:-}" ] || { echo "no program at ${1:-}" >&2; exit 2; }
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift

fail() { echo "FAIL: $*" >&2; exit 1; }

# within SECONDS COMMAND...: true once COMMAND succeeds, trying every 0.1 s;
# false if it has not within SECONDS.
within()
{
  local tries=$(( $1 * 10 ))
  shift
  until "$@"; do
    tries=$(( tries - 1 ))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

game_pid=""
game_window=""
# The test's folder and the game's process go with the test, whatever way it ends.
work="$(mktemp -d)"
chmod 755 "$work"
end_test()
{
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap end_test EXIT

running() { kill -0 "$game_pid" 2> /dev/null; }
main_window() { xdotool search --onlyvisible --name '^Plomvik version1\.1$' 2> /dev/null | head -n 1; }
# The visible message boxes, by window id ("Caution MsgBox" titles both the
# question and the failure message).
message_boxes() { xdotool search --onlyvisible --name '^Caution MsgBox$' 2> /dev/null || true; }
no_message_box() { [ -z "$(message_boxes)" ]; }

# game_start FOLDER [LAUNCHER...]: the game in FOLDER, its window shown. The
# three session signals are at their defaults, as for a program started from
# a terminal or a desktop (a background job of a script has SIGINT ignored).
# Its messages go through a pipe, which no file-size limit applies to.
game_start()
{
  local folder="$1"
  shift
  (cd "$folder" && exec "$@" env --default-signal=TERM,HUP,INT HOME="$folder" "$game" 2> >(cat >&2)) &
  game_pid=$!
  shown() { [ -n "$(main_window)" ]; }
  within 20 shown || fail "the window did not show"
  game_window="$(main_window)"
}

# A new message box, not one of those in $1; its id in $new_box.
new_box=""
new_message_box()
{
  local b
  for b in $(message_boxes); do
    [[ " $1 " == *" $b "* ]] || { new_box="$b"; return 0; }
  done
  return 1
}

# The File menu's clearing (access key C), up to its question; the id of the
# question box in $question_box.
question_box=""
open_clearing_question()
{
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$game_window")"
  # The File menu is the first of the menu bar, at the window's top left.
  xdotool mousemove $(( X + 30 )) $(( Y + 8 )) click 1
  popup() { [ "$(xdotool search --onlyvisible --classname plomvik 2> /dev/null | grep -cvx "$game_window")" -gt 0 ]; }
  within 10 popup || fail "the File menu did not open"
  xdotool key c
  within 10 new_message_box "" || fail "no question before clearing"
  question_box="$new_box"
}

# The clearing, answered Yes by the question's default button.
clear_records()
{
  open_clearing_question
  xdotool key Return
  gone() { ! message_boxes | grep -qx "$question_box"; }
  within 10 gone || fail "the question stayed"
}

# The test's book: times on every level, so a clearing changes it.
write_book()
{
  local level row
  : > "$1"
  for level in 1 2 3; do
    for row in 1 2 3; do printf '%d\nh\n2026-0%d-1%d\n' $(( 600 + 100 * level + row )) "$level" "$row" >> "$1"; done
  done
  echo 9 >> "$1"
}
