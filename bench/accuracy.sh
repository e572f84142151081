#!/usr/bin/env bash
# The accuracy table of the precise and the classic pitch estimator on
# sampled guitar notes with a measured truth, side by side with aubio's yin
# (aubiopitch, from aubio-tools, if installed), then the cost per window of
# each estimator from Google Benchmark. Figures in docs/ACCURACY.md.
#
# Usage: bench/accuracy.sh [-b BUILD_DIR] [FOLDER]
#   FOLDER  manifest.csv and the WAV files it names; default
#           $FRETLY_GUITAR_TESTDATA, else (said so) the few recordings of
#           tests/data
#   -b      the build folder with the benchmarks (default build-release,
#           configured and built here when missing: -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-release"
while getopts "b:" opt; do
  case "$opt" in
    b) build="$OPTARG" ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

folder="${1:-${FRETLY_GUITAR_TESTDATA:-}}"
if [ -z "$folder" ]; then
  echo "accuracy.sh: no guitar test data given (argument or FRETLY_GUITAR_TESTDATA);" \
       "using the recordings of tests/data" >&2
  folder="$root/tests/data"
fi
if [ ! -f "$folder/manifest.csv" ]; then
  echo "accuracy.sh: no manifest.csv in '$folder'" >&2
  exit 2
fi
command -v aubiopitch >/dev/null || echo "accuracy.sh: aubiopitch missing (apt install aubio-tools): no yin column" >&2

if [ ! -x "$build/bench/bench_accuracy" ] || [ ! -x "$build/bench/bench_fourier" ]; then
  [ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFRETLY_BUILD_TESTS=OFF
  cmake --build "$build" --target bench_accuracy bench_fourier
fi

echo "== Accuracy on $folder"
"$build/bench/bench_accuracy" "$folder"

echo
echo "== Cost per window (one 8192-sample window at 44100 Hz; medians of 5 runs)"
"$build/bench/bench_fourier" --benchmark_filter='FrequencyFromBuffer_Fftw|PreciseFrequencyFromBuffer' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E '^Benchmark|_median'
