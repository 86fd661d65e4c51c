#!/usr/bin/env bash
# The session ending under the game is a quit: after a change to the book,
# SIGTERM (shutdown), SIGHUP (the terminal or session gone), SIGINT, or the
# X server going away, the record file holds the book as the game had it;
# with "asking", also while a question waits for an answer nobody will give.
#   session_end.sh PROGRAM TERM|HUP|INT|display [asking]
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/game.sh"
how="${1:?TERM, HUP, INT or display}"
asking="${2:-}"

write_book "$work/pv1mem"
game_start "$work"
# The clearing writes the cleared book and leaves the book changed, so the
# quit writes it once more. Someone else's book put in its place meanwhile
# shows whether that second write came.
clear_records
within 10 no_message_box || fail "a message after the clearing"
cp "$work/pv1mem" "$work/cleared"
write_book "$work/other"
mv "$work/other" "$work/pv1mem"
if [ "$asking" = asking ]; then
  open_clearing_question
fi

case "$how" in
  display) kill "${XVFB_PID:?with_xvfb.sh names its server}" ;;
  *) kill -s "$how" "$game_pid" ;;
esac
ended() { ! running; }
within 20 ended || fail "the game did not end"
wait "$game_pid" 2> /dev/null || true
game_pid=""
cmp "$work/cleared" "$work/pv1mem" || fail "the record file does not hold the game's book"
echo "passed"
