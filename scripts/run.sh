#!/usr/bin/env bash
# Installs what is missing, builds Fretly and starts the tuner.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=build scripts/build.sh
echo "The tuner window is not built yet: analysing the bundled sample instead."
exec ./build/fretly --analyze resources/samples/A2-pluck.wav
