#!/usr/bin/env bash
# Builds the Debian package of Fretly with CPack into BUILD_DIR (default:
# build-package): a Release build of the app alone (no tests, no benchmarks),
# with Debian's hardening flags, stripped. Prints the package's path as its
# last line. Install it with: sudo apt install ./build-package/fretly_*.deb
# Installs what building needs first (scripts/install-deps.sh --app).
# Extra arguments go to CMake's configure step after the package's own:
# scripts/test.sh passes -DFRETLY_BUILD_TESTS=ON -DFRETLY_BUILD_BENCH=ON, so
# that the tests run on the very build that the package is made of (the tests
# and benchmarks install nothing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --app >&2
build_dir=${BUILD_DIR:-build-package}
# The compiler and linker flags of a Debian package build, from dpkg-dev:
# fortified functions, stack protector, RELRO and immediate binding; the
# optimisation level is theirs too (-O2), as Debian builds its packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFRETLY_BUILD_TESTS=OFF -DFRETLY_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" >&2
rm -f "$build_dir"/fretly_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$PWD/$build_dir"/fretly_*.deb
