#!/usr/bin/env bash
# Under a file-size limit, as an ordinary user in a folder that user may not
# write to (so the record file is saved in place), clearing the records is a
# failed write like any other: the failure message shows, the game goes on,
# and the record file keeps every byte.
#   size_limit.sh PROGRAM
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/game.sh"

# Only root can hand the game to another user; 77 tells ctest it was skipped.
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root to run the game as nobody"; exit 77; }
player=65534
# The player may not reach a build folder inside a private one (mktemp -d makes
# them 0700): the game runs from a copy beside its folder, as an installed one would.
mkdir "$work/bin"
cp "$game" "$work/bin/"
game="$work/bin/$(basename "$game")"

write_book "$work/pv1mem"
cp "$work/pv1mem" "$work/former"
chown "$player:$player" "$work/pv1mem"
game_start "$work" setpriv --reuid="$player" --regid="$player" --clear-groups prlimit --fsize=16 --

clear_records
message_or_end() { new_message_box "$question_box" || ! running; }
within 10 message_or_end || fail "no failure message after the clearing"
running || fail "the game ended at the write"
cmp "$work/former" "$work/pv1mem" || fail "the record file changed"

# OK, and the game goes on.
xdotool key Return
within 10 no_message_box || fail "the failure message stayed"
running || fail "the game ended after the message"
cmp "$work/former" "$work/pv1mem" || fail "the record file changed"
echo "passed"
