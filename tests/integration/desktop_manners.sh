#!/usr/bin/env bash
# The fretly window on a desktop with a window manager (openbox on an Xvfb
# of its own, 1280x800), driven with real key presses as a user drives it:
#   - the preferences window opens wholly on the screen; Escape and Ctrl+W
#     close it;
#   - Escape leaves the full-screen dial, also when the window manager has
#     given the keyboard to the full-screen window itself;
#   - closing the main window with the about box open ends the process.
# Usage: desktop_manners.sh FRETLY_EXECUTABLE. Exits 77 (skipped) when Xvfb,
# openbox or xdotool is missing.
set -euo pipefail

fretly=$1
for tool in Xvfb openbox xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  echo "--- fretly's log:"
  tail -n 30 "$tmp/fretly.log" 2>/dev/null || true
  echo "--- openbox's log:"
  tail -n 30 "$tmp/openbox.log" 2>/dev/null || true
  exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$fd" number || fail "Xvfb did not start"
export DISPLAY=":$number"

mkdir -p "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_CACHE_HOME="$tmp/home/.cache" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=xcb

# The application starts once openbox runs its start-up command, which it does
# after taking over the windows already there, just before its event loop.
# Until then openbox can read a window's map request into a queue of its own
# and go to sleep with it there: the window then stays unmapped until some
# other event wakes openbox (openbox 3.6, seen under load on two cores). Its
# name on the root window and the work area come earlier, inside that time.
openbox --startup "touch '$tmp/openbox-started'" >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 test -e "$tmp/openbox-started" || fail "openbox did not start"

# Under AddressSanitizer the leak check stays off here: after the dial, Mesa's
# unloaded driver leaves allocations that no suppression can name (the
# in-process tests check the application's own leaks).
ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
  "$fretly" --demo -checkForUpdates NO >"$tmp/fretly.log" 2>&1 &
app=$!
pids+=("$app")

visible() { xdotool search --onlyvisible --name "^$1\$"; }
no_window() { ! visible "$1"; }
# The geometry of a window, as xwininfo reports its client area.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                          /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
activate_main() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  sleep 0.3
}

wait_for 30 visible Fretly || fail "the main window did not appear"
main=$(visible Fretly | head -n 1)

# The preferences window: on screen, closed by Escape, then by Ctrl+W.
for key in Escape ctrl+w; do
  activate_main
  xdotool key ctrl+comma
  wait_for 10 visible Preferences || fail "Ctrl+, did not open the preferences"
  prefs=$(visible Preferences | head -n 1)
  sleep 0.5
  read -r x y w h < <(geometry "$prefs")
  if [ "$x" -lt 0 ] || [ "$y" -lt 1 ] || [ $((x + w)) -gt 1280 ] || [ $((y + h)) -gt 800 ]; then
    fail "the preferences window lies at $x,$y ${w}x$h, not wholly on the 1280x800 screen"
  fi
  xdotool windowactivate --sync "$prefs" >/dev/null 2>&1 || true
  xdotool key "$key"
  wait_for 5 no_window Preferences ||
    fail "$key did not close the preferences window"
done

# The dial: Escape leaves it, with the keyboard on the dial (where it opens)
# and with the keyboard on the full-screen window around it.
full_screen() {
  local id
  for id in $(xdotool search --onlyvisible --name "^Fretly\$" 2>/dev/null); do
    read -r _ _ w h < <(geometry "$id")
    [ "$w" = 1280 ] && [ "$h" = 800 ] && { echo "$id"; return 0; }
  done
  return 1
}
no_full_screen() { ! full_screen; }
for focus in dial window; do
  activate_main
  xdotool key F11
  wait_for 10 full_screen || fail "F11 did not open the dial"
  sleep 1.5 # until the window manager has given it the keyboard
  if [ "$focus" = window ]; then
    xdotool windowfocus --sync "$(xdotool getactivewindow)" >/dev/null 2>&1 || true
  fi
  xdotool key Escape
  wait_for 5 no_full_screen || fail "Escape did not leave the dial (keyboard on the $focus)"
done

# The about box open, then the main window closed: the process ends.
activate_main
xdotool key alt+f
sleep 0.5
xdotool key Return
wait_for 10 visible "About Fretly" || fail "the about box did not open"
activate_main
xdotool key alt+F4
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_for 10 ended || fail "closing the main window left the process running"
wait "$app" || fail "fretly ended with status $?"
echo "passed"
