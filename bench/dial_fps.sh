#!/usr/bin/env bash
# The full-screen dial under Xvfb: frames per second and CPU while it is
# shown. Starts its own Xvfb (default 1280x800x24; Mesa's llvmpipe draws),
# runs fretly on the demo guitar (the needle moves: a new string every 3 s)
# or, with -r, on a steady 110 Hz sine (the needle rests on A, trembling by
# the readings' jitter) or, with -q, on silence (no readings: the needle
# rests still), clicks the main window and presses F11 with xdotool,
# measures over a period, presses Escape and checks that the main window is
# back, then Ctrl+Q and checks that fretly exits with 0.
# Frames drawn and timer ticks are counted from the dial's level-9 lines
# "Dial frames: N in T s, M ticks" (one a second); CPU is user + system
# time of fretly (all threads, the renderer's included) and of the X
# server, from /proc/PID/stat, also per tick and per frame drawn.
#
# Usage: bench/dial_fps.sh [-s SECONDS] [-f FRETLY] [-g WxH] [-p SCREENSHOT] [-r | -q]
# Needs Xvfb, xdotool, Mesa's drivers; sox for -r and -q; import (ImageMagick) for -p.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/environment.sh
. "$here/environment.sh"
seconds=30
fretly="$here/../build/fretly"
geometry=1280x800
shot=""
rest=""
while getopts "s:f:g:p:rq" opt; do
  case "$opt" in
    s) seconds="$OPTARG" ;;
    f) fretly="$OPTARG" ;;
    g) geometry="$OPTARG" ;;
    p) shot="$OPTARG" ;;
    r) rest="synth 10 sine 110 gain -3" ;;
    q) rest="trim 0 10" ;;
    *) sed -n '2,18p' "$0"; exit 2 ;;
  esac
done
[ -x "$fretly" ] || { echo "no fretly executable at $fretly (build it, or pass -f)" >&2; exit 2; }

bench_begin dial
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

start_xvfb "$geometry"
xvfb=$xvfb_pid
export DISPLAY="$display"

input=(--demo)
if [ -n "$rest" ]; then
  # shellcheck disable=SC2086 # the effect and its arguments
  sox -n -r 48000 -c 1 -b 16 "$tmp/steady.wav" $rest
  input=(--input-file "$tmp/steady.wav")
fi
fretly_home "$tmp"
env "${fretly_env[@]}" QT_QPA_PLATFORM=xcb \
  "$fretly" "${input[@]}" -logLevel 9 -checkForUpdates NO >"$tmp/log" 2>&1 &
app=$!
pids+=("$app")
wait_for 'grep -q "View update:" "$tmp/log"' 60 || { echo "no reading within 60 s" >&2; tail "$tmp/log" >&2; exit 1; }

# Without a window manager the keyboard follows the pointer: click the main
# window first.
main="$(xdotool search --sync --onlyvisible --pid "$app" | head -n1)"
xdotool mousemove --window "$main" 200 200 click 1
xdotool key F11
wait_for 'grep -q "Dial frames:" "$tmp/log"' 20 || { echo "F11 showed no dial" >&2; tail "$tmp/log" >&2; exit 1; }
dial="$(xdotool getwindowfocus)"
dial_geometry="$(xdotool getwindowgeometry "$dial" | awk '/Geometry/ { print $2 }')"
sleep 2

lines0="$(wc -l <"$tmp/log")"
cpu0="$(cpu_ticks "$app")"
xcpu0="$(cpu_ticks "$xvfb")"
t0="$(date +%s.%N)"
sleep "$seconds"
cpu1="$(cpu_ticks "$app")"
xcpu1="$(cpu_ticks "$xvfb")"
t1="$(date +%s.%N)"
[ -z "$shot" ] || import -window root "$shot"
tail -n +"$((lines0 + 1))" "$tmp/log" | grep "Dial frames:" >"$tmp/frames" || true

xdotool key Escape
wait_for '[ "$(xdotool getwindowfocus)" != "$dial" ]' 10 || { echo "Escape did not leave the dial" >&2; exit 1; }
sleep 0.5
xdotool mousemove --window "$main" 200 200 key ctrl+q
status=0
wait_for '! kill -0 "$app" 2>/dev/null' 15 || { echo "Ctrl+Q did not quit" >&2; exit 1; }
wait "$app" || status=$?
pids=("$xvfb")

awk -v c0="$cpu0" -v c1="$cpu1" -v x0="$xcpu0" -v x1="$xcpu1" -v hz="$tick" -v t0="$t0" -v t1="$t1" \
  -v screen="$geometry" -v window="$dial_geometry" -v status="$status" '
  { frames += $6; time += $8; ticks += $10 }
  END {
    if (!ticks) ticks = frames  # builds whose dial drew on every tick
    wall = t1 - t0; cpu = (c1 - c0) / hz; xcpu = (x1 - x0) / hz
    printf "| screen %s | dial window %s | %.1f s | %.1f frames/s | %.1f ticks/s | fretly %.2f s (%.1f %% of one core) | %.1f ms per tick | %s ms per frame | Xvfb %.2f s (%.1f %%) | exit %d |\n",
      screen, window, wall, frames / time, ticks / time, cpu, 100 * cpu / wall,
      1000 * cpu * time / wall / ticks, frames ? sprintf("%.1f", 1000 * cpu * time / wall / frames) : "-",
      xcpu, 100 * xcpu / wall, status
  }' "$tmp/frames"
