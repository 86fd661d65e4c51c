#!/usr/bin/env bash
# Whole-process figures of the game beside the baselines built in the same
# tree, under a virtual X display, as medians of several runs:
#   - start-up to the first mapped window (wall) and peak memory (VmHWM),
#     against empty_window, the same window and menu bar with nothing in it;
#   - CPU while racing, a stroke every 340 ms with alternating buttons, against
#     blit_frame, which blits one whole frame every 30 ms, driven the same way;
#   - CPU while only the race clock runs, against one_label, the same window
#     with one label in the clock's face and place counting tenths every 100 ms,
#     over the same seconds;
#   - CPU idle at the start screen.
# CPU is the time the program's threads ran (/proc/<pid>/task/*/schedstat, in
# nanoseconds; utime + stime of /proc/<pid>/stat counts in 10 ms ticks, too
# coarse for the clock) over a fixed window.
#
# Needs Xvfb, xdotool and xev (Debian: xvfb, xdotool, x11-utils). Takes about
# 3.5 minutes a run; not part of CI.
#
#   bash bench/measure_process.sh [build-dir]
#   env: RUNS (5), DISPLAY_NUM (79), RACE_SECONDS (60), CLOCK_SECONDS (30),
#        GAME (the plomvik program to measure; default <build-dir>/plomvik)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
game="${GAME:-$build/plomvik}"
empty="$build/bench/empty_window"
blit="$build/bench/blit_frame"
label="$build/bench/one_label"
runs="${RUNS:-5}"
race_s="${RACE_SECONDS:-60}"
clock_s="${CLOCK_SECONDS:-30}"
export DISPLAY=":${DISPLAY_NUM:-79}"
for tool in Xvfb xdotool xev; do
  command -v "$tool" > /dev/null || { echo "needs $tool (apt-get install xvfb xdotool x11-utils)" >&2; exit 1; }
done
for prog in "$game" "$empty" "$blit" "$label"; do
  [ -x "$prog" ] || { echo "missing $prog: build with benchmarks first" >&2; exit 1; }
done

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"  # the game reads and writes its record file here
xvfb_pid=""
prog_pid=""
cleanup()
{
  [ -n "$prog_pid" ] && kill "$prog_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if ! xdotool getmouselocation > /dev/null 2>&1; then
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
fi

# The client area's corner on a display without a window manager, the Start
# button's middle and a point on the playfield.
start_x=$((132 + 488 + 52)) start_y=$((120 + 368 + 12))
field_x=$((132 + 300)) field_y=$((120 + 200))

# launch PROGRAM: starts it, waits for its window to be mapped; sets prog_pid
# and map_ms (from the start to the map).
launch()
{
  coproc XEV { exec xev -root -event substructure; }
  sleep 0.3
  local t0=$EPOCHREALTIME line
  "$1" > /dev/null 2>&1 &
  prog_pid=$!
  while read -r line <&"${XEV[0]}"; do [[ $line == MapNotify* ]] && break; done
  local t1=$EPOCHREALTIME
  kill "$XEV_PID" 2> /dev/null || true
  wait "$XEV_PID" 2> /dev/null || true
  map_ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
}
finish()
{
  kill "$prog_pid" 2> /dev/null || true
  wait "$prog_pid" 2> /dev/null || true
  prog_pid=""
}
ticks() { awk '{ print $14 + $15 }' "/proc/$prog_pid/stat"; }
ran_ns() { cat "/proc/$prog_pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
hwm_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$prog_pid/status"; }
# cpu_over SECONDS: percent of one core the program used over that window.
cpu_over()
{
  local a b
  a=$(ran_ns)
  sleep "$1"
  b=$(ran_ns)
  awk -v a="$a" -v b="$b" -v s="$1" 'BEGIN { printf "%.3f", (b - a) / 1e9 / s * 100 }'
}
# Strokes on the playfield until killed: press, 170 ms, release, 170 ms, the other button.
drive()
{
  local chain=() i
  for ((i = 0; i < 3 * race_s; i++)); do
    chain+=(mousedown 1 sleep 0.17 mouseup 1 sleep 0.17 mousedown 3 sleep 0.17 mouseup 3 sleep 0.17)
  done
  xdotool mousemove "$field_x" "$field_y" "${chain[@]}" &
  driver_pid=$!
}
stop_driving()
{
  kill "$driver_pid" 2> /dev/null || true
  wait "$driver_pid" 2> /dev/null || true
  xdotool mouseup 1 mouseup 3 2> /dev/null || true
}
# race PROGRAM SECONDS: clicks Start, waits out the countdown, strokes; prints CPU %.
race()
{
  launch "$1"
  sleep 1
  xdotool mousemove "$start_x" "$start_y" click 1
  sleep 4.5  # the countdown to the third light
  drive
  local cpu
  cpu=$(cpu_over "$2")
  stop_driving
  finish
  echo "$cpu"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A samples
add() { samples[$1]+="$2 "; }

# One unmeasured start of each, so that both find the files in the page cache.
launch "$game"; finish
launch "$empty"; finish

for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  launch "$game"
  add game_map "$map_ms"
  sleep 2
  add game_hwm "$(hwm_kib)"
  a=$(ticks); sleep 10; b=$(ticks)
  add idle_ticks $((b - a))
  # Then a race on the same start, without a stroke: only the clock runs.
  xdotool mousemove "$start_x" "$start_y" click 1
  sleep 5.5  # the countdown, to the lights going out
  add game_clock "$(cpu_over "$clock_s")"
  finish

  launch "$empty"
  add empty_map "$map_ms"
  sleep 2
  add empty_hwm "$(hwm_kib)"
  finish

  # Settled after its start, then the same seconds as the game's clock.
  launch "$label"
  sleep 2
  add label_clock "$(cpu_over "$clock_s")"
  finish

  add game_race "$(race "$game" "$race_s")"
  add blit_race "$(race "$blit" "$race_s")"
done

m() { echo "${samples[$1]}" | tr ' ' '\n' | grep . | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-44s %10s %10s %7s\n' "figure (median of $runs runs)" game baseline ratio
printf '%-44s %10s %10s %7s\n' "start-up to the first mapped window, ms" "$(m game_map)" "$(m empty_map)" \
  "$(ratio "$(m game_map)" "$(m empty_map)")"
printf '%-44s %10s %10s %7s\n' "peak memory at start-up, MiB" \
  "$(awk -v k="$(m game_hwm)" 'BEGIN { printf "%.1f", k / 1024 }')" \
  "$(awk -v k="$(m empty_hwm)" 'BEGIN { printf "%.1f", k / 1024 }')" \
  "$(ratio "$(m game_hwm)" "$(m empty_hwm)")"
printf '%-44s %10s %10s %7s\n' "CPU while racing ${race_s} s, %" "$(m game_race)" "$(m blit_race)" \
  "$(ratio "$(m game_race)" "$(m blit_race)")"
printf '%-44s %10s %10s %7s\n' "CPU while only the clock runs ${clock_s} s, %" "$(m game_clock)" "$(m label_clock)" \
  "$(ratio "$(m game_clock)" "$(m label_clock)")"
printf '%-44s %10s\n' "CPU ticks idle at the start screen, 10 s" "$(m idle_ticks)"
echo "samples:" >&2
for k in "${!samples[@]}"; do echo "  $k: ${samples[$k]}" >&2; done
