#!/usr/bin/env bash
# Installs what building and running Fretly needs (when missing), builds the
# tuner alone (no tests, no benchmarks) and starts it: the window on the
# default input device; the window on the demo guitar where no sound server
# answers; the terminal tuner on the demo guitar where there is no display at
# all. Extra arguments go to fretly. scripts/test.sh builds and runs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --app
BUILD_DIR=build BUILD_TARGETS=fretly scripts/build.sh -DFRETLY_BUILD_TESTS=OFF -DFRETLY_BUILD_BENCH=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the terminal tuner on the demo guitar for a few seconds."
  exec ./build/fretly --listen --demo --count 15 "$@"
fi
# --list-devices fails when no sound server answers (or it has no input).
if ! ./build/fretly --list-devices >/dev/null 2>&1; then
  echo "No sound server answers: starting the tuner with the demo guitar (--demo)."
  exec ./build/fretly --demo "$@"
fi
exec ./build/fretly "$@"
