#!/usr/bin/env bash
# A long run of the fretly window on the demo guitar under an Xvfb of its
# own: resident memory (VmRSS) every 10 s, and every line the application
# logs at level 2 (errors and the few level-1 messages of start-up). At the
# end, the mean RSS of the first and of the last ten minutes (or of the
# first and last sixth of a shorter run) and the lines logged after the
# first reading. Stops what it started by PID.
#
# Usage: bench/soak.sh [-s SECONDS] [-f FRETLY] [-o OUTPUT_DIR]
#   -s  length of the run (default 3600)
#   -f  the fretly executable (default build/fretly)
#   -o  where rss.tsv and fretly.log are kept (default a temporary folder)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/environment.sh
. "$here/environment.sh"
seconds=3600
fretly="$here/../build/fretly"
out=""
while getopts "s:f:o:" opt; do
  case "$opt" in
    s) seconds="$OPTARG" ;;
    f) fretly="$OPTARG" ;;
    o) out="$OPTARG" ;;
    *) sed -n '2,13p' "$0"; exit 2 ;;
  esac
done
[ -x "$fretly" ] || { echo "no fretly executable at $fretly" >&2; exit 2; }

bench_begin soak
[ -n "$out" ] || out="$tmp/out"
mkdir -p "$out"
# The log and the RSS table stay: only what fretly and Xvfb used goes.
bench_remove=("$tmp/fretly" "$tmp/display")
fretly_home "$tmp/fretly"

start_xvfb

env "${fretly_env[@]}" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb "$fretly" --demo -logLevel 2 >"$out/fretly.log" 2>&1 &
app=$!
pids+=("$app")
sleep 5
start_lines="$(wc -l <"$out/fretly.log")"

printf 'seconds\trss_kib\n' >"$out/rss.tsv"
t0=$SECONDS
while [ $((SECONDS - t0)) -lt "$seconds" ]; do
  kill -0 "$app" 2>/dev/null || { echo "fretly ended early" >&2; tail "$out/fretly.log" >&2; exit 1; }
  printf '%d\t%d\n' $((SECONDS - t0)) "$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status")" >>"$out/rss.tsv"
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
logged=$(( $(wc -l <"$out/fretly.log") - start_lines ))
echo "lines logged after start-up: $logged (log: $out/fretly.log)"
[ "$logged" -eq 0 ] || tail -n "$logged" "$out/fretly.log" | head -20
