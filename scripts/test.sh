#!/usr/bin/env bash
# Installs what is missing, builds Fretly and runs the whole test suite twice:
# a normal build, then one with AddressSanitizer and UBSan; then the fuzzers
# for a minute, and the Debian package on a clean Debian 12 root
# (tests/package/clean_root_test.sh). The tests start
# the servers they need (a private PulseAudio daemon) and stop them by PID;
# this script starts one Xvfb display for the tests that need a real X
# server and stops it by PID on exit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# A free display number for Xvfb.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export FRETLY_TEST_DISPLAY=":$display"

jobs=$(nproc)
echo "== Build (RelWithDebInfo)"
# scripts/run.sh may have configured this folder for the app alone.
BUILD_DIR=build scripts/build.sh -DFRETLY_BUILD_TESTS=ON -DFRETLY_BUILD_BENCH=ON
echo "== Tests"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

echo "== Build (AddressSanitizer + UBSan)"
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DFRETLY_SANITIZE=ON -DFRETLY_BUILD_BENCH=OFF
echo "== Tests under AddressSanitizer + UBSan"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

# A minute of each fuzzer (clang's libFuzzer), both at once, on a copy of the
# seed corpora; the longer runs are in docs/RELIABILITY.md.
echo "== Fuzzing smoke run (60 s each)"
BUILD_DIR=build-fuzz BUILD_TYPE=RelWithDebInfo BUILD_TARGETS="fuzz_tuning_file fuzz_audio_file" CC=clang CXX=clang++ scripts/build.sh \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFRETLY_FUZZ=ON \
  -DFRETLY_BUILD_TESTS=OFF -DFRETLY_BUILD_BENCH=OFF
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

# The package, built and installed into a clean Debian 12 root, and run there.
echo "== Debian package on a clean Debian 12"
BUILD_DIR=build-package tests/package/clean_root_test.sh

# Both test runs passed (the script stops at the first failure): one closing
# line for both, since the fuzzers' output comes after ctest's summaries.
normal=$(ctest --test-dir build -N | sed -n 's/^Total Tests: //p')
sanitized=$(ctest --test-dir build-asan -N | sed -n 's/^Total Tests: //p')
echo "tests: $((normal + sanitized)) passed, 0 failed"
