#!/usr/bin/env bash
# Runs a command on the real X11 platform under a virtual display of its own:
#   with_xvfb.sh COMMAND [ARGS...]
# The server picks a free display number, so parallel runs never collide, and
# it is ended when the command ends, whatever way that is. XVFB_PID names the
# server, for a test that ends it under the program.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: with_xvfb.sh COMMAND [ARGS...]" >&2; exit 2; }

fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" 2>/dev/null &
server=$!
cleanup() { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$fifo_dir"; }
trap cleanup EXIT
read -r -t 30 number <"$fifo_dir/display" || { echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XVFB_PID="$server"
unset WAYLAND_DISPLAY
"$@"
