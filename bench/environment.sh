# Sourced by the bench scripts: the temporary folder of a run, the processes
# it starts (each stopped by PID when the script exits), an Xvfb and a
# PulseAudio daemon of its own (private runtime folder and socket), and a home
# of its own for fretly. Not a script to run.

# bench_begin NAME: a new temporary folder $tmp and the list $pids of
# processes to stop at exit. At exit each is killed and waited for, then $tmp
# is removed, or, where the script set bench_remove, only what that lists.
bench_begin() {
  tmp="$(mktemp -d "/tmp/fretly-$1-XXXXXX")"
  pids=()
  bench_remove=()
  trap bench_cleanup EXIT
}
bench_cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ "${#bench_remove[@]}" -gt 0 ]; then
    rm -rf "${bench_remove[@]}"
  else
    rm -rf "$tmp"
  fi
}

# Drops an ended process from the list that bench_cleanup stops.
forget() {
  local kept=() p
  for p in "${pids[@]}"; do
    [ "$p" = "$1" ] || kept+=("$p")
  done
  pids=("${kept[@]}")
}

tick="$(getconf CLK_TCK)"
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# start_xvfb [WxH]: an Xvfb on a free display (default 1280x1024, 24 bits);
# sets $display and $xvfb_pid.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  local deadline=$((SECONDS + 30))
  until grep -q . "$tmp/display" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  display=":$(head -n1 "$tmp/display")"
}

# pulse_prepare SINK: the folders and configuration of a private PulseAudio
# daemon with one null sink named SINK (stereo, at $pulse_rate Hz, 48000
# unless set); sets $pulse_dir and $pulse_server. pa runs pactl against it.
pulse_prepare() {
  pulse_dir="$tmp/pulse"
  mkdir -p "$pulse_dir/run" "$pulse_dir/home"
  chmod 700 "$pulse_dir/run"
  cat >"$pulse_dir/daemon.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1 socket=$pulse_dir/native
load-module module-null-sink sink_name=$1 rate=${pulse_rate:-48000} channels=2
EOF
  pulse_server="unix:$pulse_dir/native"
}
pa() { HOME="$pulse_dir/home" pactl --server="$pulse_server" "$@"; }

# pulse_start: starts the prepared daemon (again, after it was stopped) and
# waits up to 15 s for it to answer; sets $pulse_pid. Its log is appended to
# $pulse_dir/daemon.log. Fails, with the log, when it does not answer.
pulse_start() {
  XDG_RUNTIME_DIR="$pulse_dir/run" HOME="$pulse_dir/home" PULSE_RUNTIME_PATH="$pulse_dir/run/pulse" \
    pulseaudio -n -F "$pulse_dir/daemon.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --realtime=no --high-priority=no --log-target=stderr 2>>"$pulse_dir/daemon.log" &
  pulse_pid=$!
  pids+=("$pulse_pid")
  local deadline=$((SECONDS + 15))
  until pa info >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "pulseaudio did not start:" >&2
      cat "$pulse_dir/daemon.log" >&2
      return 1
    fi
    sleep 0.1
  done
}

# fretly_home DIR: a configuration, home and runtime folder for fretly under
# DIR; sets $fretly_env, the environment to run it with (env "${fretly_env[@]}" ...).
fretly_home() {
  mkdir -p "$1/config" "$1/home" "$1/run"
  chmod 700 "$1/run"
  fretly_env=(XDG_CONFIG_HOME="$1/config" HOME="$1/home" XDG_RUNTIME_DIR="$1/run")
}
