#!/usr/bin/env bash
# A long run of the fretly window under an Xvfb of its own, on the demo
# guitar or on a real-time PulseAudio source: resident memory (VmRSS) every
# 10 s, and every line the application logs at level 2 (errors and the few
# level-1 messages of start-up). At the end, the mean RSS of the first and of
# the last ten minutes (or of the first and last sixth of a shorter run) and
# the lines logged after the first reading. Stops what it started by PID.
#
# With -i pulse the input is the 110 Hz sine source of a private PulseAudio
# daemon, which runs in real time like a sound card, and the log level is 9:
# the readings ("View update:") are counted in each 10 s and kept apart from
# the other lines, which must not come.
#
# Usage: bench/soak.sh [-s SECONDS] [-f FRETLY] [-o OUTPUT_DIR] [-i demo|pulse]
#   -s  length of the run (default 3600)
#   -f  the fretly executable (default build/fretly)
#   -o  where rss.tsv and fretly.log are kept (default a temporary folder)
#   -i  the input (default demo)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/environment.sh
. "$here/environment.sh"
seconds=3600
fretly="$here/../build/fretly"
out=""
input=demo
while getopts "s:f:o:i:" opt; do
  case "$opt" in
    s) seconds="$OPTARG" ;;
    f) fretly="$OPTARG" ;;
    o) out="$OPTARG" ;;
    i) input="$OPTARG" ;;
    *) sed -n '2,19p' "$0"; exit 2 ;;
  esac
done
case "$input" in demo | pulse) ;; *) echo "unknown input $input" >&2; exit 2 ;; esac
[ -x "$fretly" ] || { echo "no fretly executable at $fretly" >&2; exit 2; }

bench_begin soak
[ -n "$out" ] || out="$tmp/out"
mkdir -p "$out"
# The log and the RSS table stay: only what fretly and Xvfb used goes.
bench_remove=("$tmp/fretly" "$tmp/display")
fretly_home "$tmp/fretly"

start_xvfb

# The lines of one reading at log level 9 (the estimator's, the worker's and the
# view update); anything else counts as logged.
reading_lines='View update:|samplingRate:|Get Freq:'
if [ "$input" = pulse ]; then
  pulse_prepare soak_null
  echo "load-module module-sine-source source_name=soak_sine rate=48000 frequency=110" \
    >>"$pulse_dir/daemon.pa"
  pulse_start || exit 1
  args=(-deviceUID soak_sine -logLevel 9 -checkForUpdates NO)
  input_env=(PULSE_SERVER="$pulse_server")
else
  args=(--demo -logLevel 2 -checkForUpdates NO)
  input_env=()
fi

env "${fretly_env[@]}" "${input_env[@]}" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb "$fretly" "${args[@]}" >"$out/fretly.log" 2>&1 &
app=$!
pids+=("$app")
sleep 5
start_lines="$(wc -l <"$out/fretly.log")"

printf 'seconds\trss_kib\treadings\n' >"$out/rss.tsv"
t0=$SECONDS
seen=0
while [ $((SECONDS - t0)) -lt "$seconds" ]; do
  kill -0 "$app" 2>/dev/null || { echo "fretly ended early" >&2; tail "$out/fretly.log" >&2; exit 1; }
  readings="$(grep -c "View update:" "$out/fretly.log" || true)"
  printf '%d\t%d\t%d\n' $((SECONDS - t0)) "$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status")" \
    $((readings - seen)) >>"$out/rss.tsv"
  seen=$readings
  sleep 10
done

awk -v total="$seconds" 'NR > 1 {
    span = total >= 3600 ? 600 : total / 6
    if ($1 < span) { first += $2; nf++ }
    if ($1 >= total - span) { last += $2; nl++ }
    if (min == "" || $2 < min) min = $2
    if ($2 > max) max = $2
  } END {
    printf "RSS first %.0f s: %.1f MiB, last %.0f s: %.1f MiB, change %+.0f KiB (min %.1f MiB, max %.1f MiB, %d samples)\n",
      span, first / nf / 1024, span, last / nl / 1024, last / nl - first / nf, min / 1024, max / 1024, NR - 1
  }' "$out/rss.tsv"
if [ "$input" = pulse ]; then
  awk 'NR > 2 { if (min == "" || $3 < min) min = $3; total += $3 } END {
      printf "readings: %d, fewest in 10 s: %d\n", total, min }' "$out/rss.tsv"
fi
tail -n +"$((start_lines + 1))" "$out/fretly.log" | grep -Ev "$reading_lines" >"$out/logged.txt" || true
logged="$(wc -l <"$out/logged.txt")"
echo "lines logged after start-up: $logged (log: $out/fretly.log)"
[ "$logged" -eq 0 ] || head -20 "$out/logged.txt"
