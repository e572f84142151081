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
# shellcheck source=bench/environment.sh
. "$here/environment.sh"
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

bench_begin cycles
fail() { echo "FAILED: $*" >&2; tail -20 "$tmp/fretly.log" >&2; exit 1; }

start_xvfb
pulse_prepare cycle_base
start_daemon() { pulse_start || fail "pulseaudio did not start"; }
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
fretly_home "$tmp"
env "${fretly_env[@]}" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb PULSE_SERVER="$pulse_server" "$fretly" -deviceUID cycle_base.monitor -logLevel 9 \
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

kill "$pulse_pid"
wait "$pulse_pid" 2>/dev/null || true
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
