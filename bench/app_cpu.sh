#!/usr/bin/env bash
# The running fretly window under Xvfb: CPU time (user + system, from
# /proc/PID/stat) and resident memory (VmRSS at the start and the end of
# the period) over a measuring period, readings per second handed to the
# views (the level-9 "View update:" lines) and captures per second ("Get
# Freq:"), on two inputs:
#   demo   the built-in demo guitar (--demo)
#   pulse  a real-time PulseAudio source: the monitor of a null sink that
#          paplay feeds with a guitar recording, repeated, paced by the
#          sink's clock as a sound card would be
# The X server's CPU time over the same period is shown as well: drawing
# the needle costs it work too. Starts its own Xvfb and PulseAudio daemon
# (private runtime folder and socket) and stops them, and everything else
# it started, by PID.
#
# Usage: bench/app_cpu.sh [-s SECONDS] [-f FRETLY] [-w WAV] [-r RATE] [-p SCREENSHOT_PREFIX] [demo] [pulse] [lingot]
#   -s  measuring period per input (default 60)
#   -f  the fretly executable (default build/fretly)
#   -w  the recording played into the null sink (default: the A2 guitar
#       sample of tests/data)
#   -r  the null sink's sample rate (default 48000)
#   -p  also write a screenshot of the display half-way, PREFIX-INPUT.png
# Needs Xvfb, pulseaudio, pactl, paplay, sox; import (ImageMagick) for -p.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=bench/environment.sh
. "$here/environment.sh"
seconds=60
fretly="$here/../build/fretly"
wav=""
shots=""
while getopts "s:f:w:r:p:" opt; do
  case "$opt" in
    s) seconds="$OPTARG" ;;
    f) fretly="$OPTARG" ;;
    w) wav="$OPTARG" ;;
    r) pulse_rate="$OPTARG" ;;
    p) shots="$OPTARG" ;;
    *) sed -n '2,27p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
inputs=("$@")
[ "${#inputs[@]}" -gt 0 ] || inputs=(demo pulse)
[ -x "$fretly" ] || { echo "no fretly executable at $fretly (build it, or pass -f)" >&2; exit 2; }

bench_begin bench

# "TID:NAME TICKS SLEEPS" for every thread of a process, sorted for join
# (FRETLY_BENCH_THREADS=1 prints each thread's CPU time and wake-ups, its
# voluntary context switches, over the period).
thread_ticks() {
  local t
  for t in /proc/"$1"/task/*; do
    printf '%s:%s %s %s\n' "${t##*/}" "$(tr ' ' '_' <"$t/comm")" "$(awk '{ print $14 + $15 }' "$t/stat")" \
      "$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$t/status")"
  done | sort
}
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
count() { grep -c -- "$1" "$2" || true; }

# Waits up to $2 seconds for a line matching $1 in file $3.
wait_for() {
  local deadline=$((SECONDS + $2))
  until grep -q -- "$1" "$3" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

start_pulse() {
  pulse_prepare bench_null
  pulse_start || exit 1
}

# The recording, repeated to outlast the run, so that one paplay plays it.
looped_wav() {
  local source="$wav"
  if [ -z "$source" ]; then
    source="$here/../tests/data/fluidr3_p24_n45_b0_r48000.wav"
  fi
  local length
  length="$(soxi -D "$source")"
  local repeats
  repeats="$(awk -v s="$seconds" -v l="$length" 'BEGIN { print int((s + 30) / l) + 1 }')"
  sox "$source" "$tmp/looped.wav" repeat "$repeats"
  echo "$source"
}

# Runs fretly with the arguments given, waits for its first reading, then
# measures over $seconds.
measure() {
  local input="$1"
  shift
  local log="$tmp/$input.log"
  fretly_home "$tmp/$input"
  # No update check: it would reach out to the real server while measuring.
  env "${fretly_env[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    PULSE_SERVER="${pulse_server:-unix:$tmp/no-server}" "$fretly" -logLevel 9 -checkForUpdates NO "$@" >"$log" 2>&1 &
  local app=$!
  pids+=("$app")
  wait_for "View update:" 60 "$log" || { echo "$input: no reading within 60 s" >&2; tail -20 "$log" >&2; exit 1; }

  local lines0 cpu0 xcpu0 rss0 t0
  [ -z "${FRETLY_BENCH_THREADS:-}" ] || thread_ticks "$app" >"$tmp/$input.threads0"
  lines0="$(wc -l <"$log")"
  cpu0="$(cpu_ticks "$app")"
  xcpu0="$(cpu_ticks "$xvfb_pid")"
  rss0="$(rss_kib "$app")"
  t0="$(date +%s.%N)"
  if [ -n "$shots" ]; then
    sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
    DISPLAY="$display" import -window root "$shots-$input.png"
    sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
  else
    sleep "$seconds"
  fi
  local cpu1 xcpu1 rss1 t1
  cpu1="$(cpu_ticks "$app")"
  xcpu1="$(cpu_ticks "$xvfb_pid")"
  rss1="$(rss_kib "$app")"
  t1="$(date +%s.%N)"
  tail -n +"$((lines0 + 1))" "$log" >"$tmp/$input.period"
  if [ -n "${FRETLY_BENCH_THREADS:-}" ]; then
    thread_ticks "$app" >"$tmp/$input.threads1"
    join "$tmp/$input.threads0" "$tmp/$input.threads1" |
      awk -v hz="$tick" -v s="$seconds" '{ printf "  thread %s: %.2f s, %.1f wake-ups/s\n", $1, ($4 - $2) / hz, ($5 - $3) / s }' >&2
  fi
  local readings captures
  readings="$(count "View update:" "$tmp/$input.period")"
  captures="$(count "Get Freq:" "$tmp/$input.period")"

  awk -v name="$input" -v c0="$cpu0" -v c1="$cpu1" -v x0="$xcpu0" -v x1="$xcpu1" -v hz="$tick" \
    -v t0="$t0" -v t1="$t1" -v r0="$rss0" -v r1="$rss1" -v n="$readings" -v f="$captures" 'BEGIN {
      wall = t1 - t0; cpu = (c1 - c0) / hz; xcpu = (x1 - x0) / hz
      printf "| %s | %.1f s | %.2f s | %.2f %% | %.2f s | %.1f MiB | %.1f MiB | %+d KiB | %.2f | %.2f |\n",
        name, wall, cpu, 100 * cpu / wall, xcpu, r0 / 1024, r1 / 1024, r1 - r0, n / wall, f / wall
    }'

  kill "$app"
  wait "$app" 2>/dev/null || true
  forget "$app"
}

# lingot on the monitor of the null sink: its CPU and memory over the same
# period, after a few seconds to settle.
measure_lingot() {
  local home="$tmp/lingot-home" log="$tmp/lingot.log"
  mkdir -p "$home/.config/lingot" "$tmp/lingot-run"
  chmod 700 "$tmp/lingot-run"
  printf 'AUDIO_SYSTEM = PulseAudio\nAUDIO_DEV.PulseAudio = bench_null.monitor\n' \
    >"$home/.config/lingot/lingot.conf"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$tmp/lingot-run" DISPLAY="$display" \
    PULSE_SERVER="$pulse_server" lingot >"$log" 2>&1 &
  local app=$!
  pids+=("$app")
  sleep 5
  kill -0 "$app" 2>/dev/null || { echo "lingot ended:" >&2; tail -20 "$log" >&2; exit 1; }
  local cpu0 xcpu0 rss0 t0 cpu1 xcpu1 rss1 t1
  cpu0="$(cpu_ticks "$app")"; xcpu0="$(cpu_ticks "$xvfb_pid")"; rss0="$(rss_kib "$app")"; t0="$(date +%s.%N)"
  if [ -n "$shots" ]; then
    sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
    DISPLAY="$display" import -window root "$shots-lingot.png"
    sleep "$(awk -v s="$seconds" 'BEGIN { print s / 2 }')"
  else
    sleep "$seconds"
  fi
  cpu1="$(cpu_ticks "$app")"; xcpu1="$(cpu_ticks "$xvfb_pid")"; rss1="$(rss_kib "$app")"; t1="$(date +%s.%N)"
  awk -v c0="$cpu0" -v c1="$cpu1" -v x0="$xcpu0" -v x1="$xcpu1" -v hz="$tick" \
    -v t0="$t0" -v t1="$t1" -v r0="$rss0" -v r1="$rss1" 'BEGIN {
      wall = t1 - t0; cpu = (c1 - c0) / hz; xcpu = (x1 - x0) / hz
      printf "| lingot | %.1f s | %.2f s | %.2f %% | %.2f s | %.1f MiB | %.1f MiB | %+d KiB | - | - |\n",
        wall, cpu, 100 * cpu / wall, xcpu, r0 / 1024, r1 / 1024, r1 - r0
    }'
  kill "$app"
  wait "$app" 2>/dev/null || true
  forget "$app"
}

# One paplay of the looped recording into the null sink, for every input
# that captures its monitor.
play_into_sink() {
  [ -n "${pulse_server:-}" ] || start_pulse
  [ -n "${player:-}" ] && return
  played="$(looped_wav)"
  HOME="$pulse_dir/home" PULSE_SERVER="$pulse_server" paplay -d bench_null "$tmp/looped.wav" &
  player=$!
  pids+=("$player")
}

start_xvfb
echo "fretly: $fretly; display $display; $seconds s per input; $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
echo
echo "| input | wall | app CPU | app CPU / wall | Xvfb CPU | RSS start | RSS end | RSS change | readings/s | captures/s |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for input in "${inputs[@]}"; do
  case "$input" in
    demo)
      measure demo --demo
      ;;
    pulse)
      play_into_sink
      measure pulse -deviceUID bench_null.monitor
      echo "(pulse: $(basename "$played") played into the null sink, its monitor captured)" >&2
      ;;
    lingot)
      play_into_sink
      measure_lingot
      ;;
    *)
      echo "unknown input '$input' (demo, pulse or lingot)" >&2
      exit 2
      ;;
  esac
done
