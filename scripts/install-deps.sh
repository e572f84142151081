#!/usr/bin/env bash
# Installs the Debian packages that Fretly needs, when some are missing:
#   install-deps.sh --app   what building and running the tuner needs
#   install-deps.sh         that, and what the tests, the fuzzers, the
#                           benchmarks and the package test need
# Runs apt-get only when something is missing (always under CI), through sudo
# when not run as root; without sudo it says what to run as root instead.
set -euo pipefail

app=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6opengl6-dev
  qt6-translations-l10n
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libpulse-dev libfftw3-dev libplist-dev libpugixml-dev libcurl4-openssl-dev libsndfile1-dev
)
tests=(
  clang-format clang libclang-rt-14-dev sox
  pulseaudio pulseaudio-utils libplist-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev xvfb xauth x11-utils xdotool openbox imagemagick
  desktop-file-utils appstream man-db bash-completion
  dpkg-dev lintian debootstrap
)

case "${1:-}" in
  --app) packages=("${app[@]}") ;;
  "") packages=("${app[@]}" "${tests[@]}") ;;
  *)
    echo "usage: install-deps.sh [--app]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ] && [ "${CI:-}" != "true" ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    [ "${#missing[@]}" -gt 0 ] || exit 0 # only the refresh of the lists was due
    echo "install-deps.sh: packages are missing, and installing them needs root (there is no sudo)." >&2
    echo "As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this again." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]:-(refreshing package lists)}"
"${sudo_cmd[@]}" apt-get update -qq
if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
