#!/usr/bin/env bash
# Installs what is missing, builds Fretly and runs the whole test suite twice:
# on the package's own build (build-package: Release with Debian's flags, as
# scripts/package.sh makes it, here with the tests and benchmarks), then on
# one with AddressSanitizer and UBSan; then the fuzzers for a minute, and the
# Debian package, made from that first build, on a clean Debian 12 root
# (tests/package/clean_root_test.sh). The tests start
# the servers they need (a private PulseAudio daemon) and stop them by PID;
# this script starts one Xvfb display for the tests that need a real X
# server and stops it by PID on exit. Each stage begins with a line "== NAME";
# the time of each is listed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_names=()
stage_seconds=()
stage_name=
stage_start=$SECONDS
# Ends the running stage and, given a name, begins the next one.
stage() {
  if [ -n "$stage_name" ]; then
    stage_names+=("$stage_name")
    stage_seconds+=("$((SECONDS - stage_start))")
  fi
  stage_name=${1:-}
  stage_start=$SECONDS
  if [ -n "$stage_name" ]; then echo "== $stage_name"; fi
}
times_shown=
stage_times() {
  stage
  times_shown=1
  echo "== Stage times"
  local i
  for i in "${!stage_names[@]}"; do
    printf '%6d s  %s\n' "${stage_seconds[$i]}" "${stage_names[$i]}"
  done
  printf '%6d s  %s\n' "$SECONDS" "in all"
}

stage "Install what is missing"
scripts/install-deps.sh

xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  if [ -z "$times_shown" ]; then stage_times; fi
}
trap cleanup EXIT

# A free display number for Xvfb.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export FRETLY_TEST_DISPLAY=":$display"

jobs=$(nproc)
# The options that add the tests and benchmarks to the package's build; the
# package step below passes them too, so that it finds this build as it is.
with_tests=(-DFRETLY_BUILD_TESTS=ON -DFRETLY_BUILD_BENCH=ON)
stage "Build (the package's: Release, Debian's flags; with tests and benchmarks)"
BUILD_DIR=build-package scripts/package.sh "${with_tests[@]}"
stage "Tests"
ctest --test-dir build-package --output-on-failure --parallel "$jobs" --timeout 300

stage "Build (AddressSanitizer + UBSan)"
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DFRETLY_SANITIZE=ON -DFRETLY_BUILD_BENCH=OFF
stage "Tests under AddressSanitizer + UBSan"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

# A minute of each fuzzer (clang's libFuzzer), both at once, on a copy of the
# seed corpora; the longer runs are in docs/RELIABILITY.md.
stage "Fuzzers: build"
BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo BUILD_TARGETS="fuzz_tuning_file fuzz_audio_file" CC=clang CXX=clang++ scripts/build.sh \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFRETLY_FUZZ=ON \
  -DFRETLY_BUILD_TESTS=OFF -DFRETLY_BUILD_BENCH=OFF
stage "Fuzzers: 60 s each"
fuzz_dir="$(mktemp -d)"
fuzz_pids=()
for target in tuning_file audio_file; do
  corpus="tests/fuzz/corpus/${target%_file}"
  mkdir -p "$fuzz_dir/$target"
  build-fuzz/tests/fuzz/fuzz_$target -max_total_time=60 -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix="$fuzz_dir/" "$fuzz_dir/$target" "$corpus" >"$fuzz_dir/$target.log" 2>&1 &
  fuzz_pids+=("$!")
done
fuzz_status=0
for p in "${fuzz_pids[@]}"; do wait "$p" || fuzz_status=1; done
tail -n 3 "$fuzz_dir"/*.log
if [ "$fuzz_status" -ne 0 ]; then
  echo "a fuzzer found a fault; the input is in $fuzz_dir" >&2
  exit 1
fi
rm -rf "$fuzz_dir"

# The package, made from the build that the first test run tested, installed
# into a clean Debian 12 root, and run there.
stage "Debian package on a clean Debian 12"
BUILD_DIR=build-package tests/package/clean_root_test.sh "${with_tests[@]}"
stage_times

# Both test runs passed (the script stops at the first failure): one closing
# line for both, since the fuzzers' output comes after ctest's summaries.
normal=$(ctest --test-dir build-package -N | sed -n 's/^Total Tests: //p')
sanitized=$(ctest --test-dir build-asan -N | sed -n 's/^Total Tests: //p')
echo "tests: $((normal + sanitized)) passed, 0 failed"
