#!/usr/bin/env bash
# The fretly window while PulseAudio's device list churns: a private daemon
# (its own runtime folder and socket) and an Xvfb of their own; the window
# captures the monitor of one null sink while another null sink is loaded
# and unloaded CYCLES times, then the daemon is stopped and started again.
# Checks, and prints:
#   - the window lists each new sink's monitor (its "Found device" line)
#     and is still running after every cycle;
#   - after the cycles and after the restart, the daemon has exactly one
#     record stream open (fretly's), and readings go on;
#   - the error lines logged over the run.
# Stops what it started by PID.
#
# Usage: bench/pulse_cycles.sh [-n CYCLES] [-f FRETLY]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cycles=100
fretly="$here/../build/fretly"
while getopts "n:f:" opt; do
  case "$opt" in
    n) cycles="$OPTARG" ;;
    f) fretly="$OPTARG" ;;
    *) sed -n '2,14p' "$0"; exit 2 ;;
  esac
done
[ -x "$fretly" ] || { echo "no fretly executable at $fretly" >&2; exit 2; }

tmp="$(mktemp -d /tmp/fretly-cycles-XXXXXX)"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; tail -20 "$tmp/fretly.log" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
pids+=("$!")
until grep -q . "$tmp/display" 2>/dev/null; do sleep 0.1; done
display=":$(head -n1 "$tmp/display")"

dir="$tmp/pulse"
mkdir -p "$dir/run" "$dir/home"
chmod 700 "$dir/run"
cat >"$dir/cycles.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
load-module module-null-sink sink_name=cycle_base rate=48000 channels=2
EOF
server="unix:$dir/native"
pa() { HOME="$dir/home" pactl --server="$server" "$@"; }
daemon=""
start_daemon() {
  XDG_RUNTIME_DIR="$dir/run" HOME="$dir/home" PULSE_RUNTIME_PATH="$dir/run/pulse" \
    pulseaudio -n -F "$dir/cycles.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --realtime=no --high-priority=no --log-target=stderr 2>>"$dir/daemon.log" &
  daemon=$!
  pids+=("$daemon")
  local deadline=$((SECONDS + 15))
  until pa info >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "pulseaudio did not start"
    sleep 0.1
  done
}
# Waits up to $2 seconds for the count of lines matching $1 to exceed $3.
wait_for_more() {
  local deadline=$((SECONDS + $2))
  until [ "$(grep -c -- "$1" "$tmp/fretly.log" || true)" -gt "$3" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
streams() { pa list short source-outputs | wc -l; }
alive() { kill -0 "$app" 2>/dev/null || fail "fretly ended"; }

start_daemon
mkdir -p "$tmp/config" "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"
XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb PULSE_SERVER="$server" "$fretly" -deviceUID cycle_base.monitor -logLevel 9 \
  >"$tmp/fretly.log" 2>&1 &
app=$!
pids+=("$app")
wait_for_more "View update:" 30 0 || fail "no reading within 30 s"
echo "streams open before the cycles: $(streams)"

start=$SECONDS
for i in $(seq 1 "$cycles"); do
  seen="$(grep -c -- "Found device with name: Monitor of Cycle_$i\$" "$tmp/fretly.log" || true)"
  module="$(pa load-module module-null-sink sink_name="cycle_$i" \
    sink_properties=device.description="Cycle_$i")"
  wait_for_more "Found device with name: Monitor of Cycle_$i\$" 10 "$seen" ||
    fail "cycle $i: the window did not list the new source"
  pa unload-module "$module"
  alive
done
echo "$cycles cycles in $((SECONDS - start)) s; fretly running"
readings="$(grep -c "View update:" "$tmp/fretly.log" || true)"
wait_for_more "View update:" 10 "$readings" || fail "no reading after the cycles"
sleep 1
echo "streams open after the cycles: $(streams)"

kill "$daemon"
wait "$daemon" 2>/dev/null || true
sleep 1
alive
start_daemon
readings="$(grep -c "View update:" "$tmp/fretly.log" || true)"
wait_for_more "View update:" 30 "$readings" || fail "no reading after the daemon came back"
sleep 1
echo "after a restart of the daemon: fretly running, readings going on, streams open: $(streams)"
# A source without ports answers the data-source query with an error by
# design (logged at level 2 for every listing); every other error counts.
sed 's/^[^]]*\] //' "$tmp/fretly.log" | grep -E 'Error|error|Catched exception|No full window' |
  grep -v 'while getting data sources: kAudioHardwareUnknownPropertyError' >"$tmp/errors" || true
echo "error lines logged (apart from sources without ports): $(wc -l <"$tmp/errors")"
sort "$tmp/errors" | uniq -c | sort -rn | head -10
