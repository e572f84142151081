#!/usr/bin/env bash
# Installs what is missing, builds Fretly and runs the whole test suite twice:
# a normal build, then one with AddressSanitizer and UBSan. The tests start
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
BUILD_DIR=build scripts/build.sh
echo "== Tests"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

echo "== Build (AddressSanitizer + UBSan)"
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DFRETLY_SANITIZE=ON -DFRETLY_BUILD_BENCH=OFF
echo "== Tests under AddressSanitizer + UBSan"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600
