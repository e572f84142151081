#!/usr/bin/env bash
# Installs what is missing, builds Fretly and starts the tuner: the window on
# the default input device; the window on the demo guitar where no sound
# server answers; the terminal tuner on the demo guitar where there is no
# display at all. Extra arguments go to fretly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=build scripts/build.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the terminal tuner on the demo guitar for a few seconds."
  exec ./build/fretly --listen --demo --count 15 "$@"
fi
if ! pactl info >/dev/null 2>&1; then
  echo "No sound server answers: starting the tuner with the demo guitar (--demo)."
  exec ./build/fretly --demo "$@"
fi
exec ./build/fretly "$@"
