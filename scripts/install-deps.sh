#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Fretly need.
# Runs apt-get only when something is missing (always under CI). Uses sudo
# when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev sox
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6opengl6-dev
  qt6-translations-l10n
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libpulse-dev pulseaudio pulseaudio-utils
  libfftw3-dev libplist-dev libplist-utils libpugixml-dev libcurl4-openssl-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev xvfb xauth x11-utils xdotool openbox imagemagick python3
  desktop-file-utils appstream
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ] && [ "${CI:-}" != "true" ]; then
  exit 0
fi
echo "Installing: ${missing[*]:-(refreshing package lists)}"
"${sudo_cmd[@]}" apt-get update -qq
if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
