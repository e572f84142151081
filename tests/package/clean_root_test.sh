#!/usr/bin/env bash
# The Debian package on a clean Debian 12: builds it (scripts/package.sh),
# checks it with lintian (no error, no warning), makes a minbase root with
# debootstrap (no build tools, nothing of Fretly's), installs the package
# there with apt-get as a user would, and runs the installed fretly: the
# version, the tunings, the analysis of a recording, the terminal tuner on a
# recording, and the window on this machine's Xvfb, whose socket the root
# sees through a bind mount. Its arguments go to scripts/package.sh (CMake
# options of the build the package is made from).
#
# The debootstrapped root is kept, as a tarball, in the package's build folder
# (BUILD_DIR, default build-package) and unpacked afresh for every run; the
# mirror is the one of this machine's apt sources. Needs root (debootstrap,
# chroot, mount; through sudo when not run as root), network access to the
# mirror, lintian, debootstrap, Xvfb, xdotool and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${BUILD_DIR:-build-package}
started=$SECONDS

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo BUILD_DIR="$build_dir" "$0" "$@"
  fi
  echo "clean_root_test: needs root for debootstrap, chroot and mount; run it as root" >&2
  exit 1
fi

# The Debian mirror of this machine's apt sources (one-line or deb822 form),
# leaving out the security archive.
mirror() {
  local f files=()
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  [ "${#files[@]}" -gt 0 ] || return 0
  cat "${files[@]}" | awk '
    /^[[:space:]]*#/ { next }
    $1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; break } }
    $1 == "URIs:" { for (i = 2; i <= NF; i++) print $i }' |
    { grep -v -- '-security' || true; } | head -n 1
}

root=
xvfb_pid=
app_pid=
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$root" ]; then
    for m in tmp/.X11-unix proc; do
      if mountpoint -q "$root/$m"; then umount "$root/$m"; fi
    done
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

step() { echo "== $* ($((SECONDS - started)) s)"; }

step "Package"
deb=$(BUILD_DIR="$build_dir" scripts/package.sh "$@" | tail -n 1)
echo "$deb"

step "lintian"
lintian_status=0
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
lintian_out=$(printf '%s\n' "$lintian_out" | grep -v 'running with root privileges' || true)
if [ "$lintian_status" -ne 0 ]; then
  echo "$lintian_out" >&2
  echo "clean_root_test: lintian reports errors or warnings" >&2
  exit 1
fi
echo "${lintian_out:-lintian: no error, no warning}"

# A pristine minbase root, made once and kept as a tarball.
cache="$build_dir/debian-12-minbase.tar"
if [ ! -s "$cache" ]; then
  step "debootstrap (kept in $cache for later runs)"
  url=$(mirror)
  if [ -z "$url" ]; then
    echo "clean_root_test: no Debian mirror in /etc/apt/sources.list*" >&2
    exit 1
  fi
  fresh=$(mktemp -d "$build_dir/debootstrap.XXXXXX")
  debootstrap --variant=minbase bookworm "$fresh" "$url" >"$build_dir/debootstrap.log" 2>&1 || {
    tail -n 20 "$build_dir/debootstrap.log" >&2
    rm -rf --one-file-system "$fresh"
    exit 1
  }
  rm -rf "$fresh"/var/cache/apt/archives/*.deb
  tar -C "$fresh" -cf "$cache.part" . && mv "$cache.part" "$cache"
  rm -rf --one-file-system "$fresh"
fi

step "Clean root"
root=$(mktemp -d "$build_dir/root.XXXXXX")
tar -C "$root" -xf "$cache"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
sample=tests/data/fluidr3_p24_n45_b0_r48000.wav
mkdir -p "$root/srv/fretly" "$root/root"
cp "$deb" "$sample" "$root/srv/fretly/"
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
if in_root dpkg-query -W fretly >/dev/null 2>&1 || in_root sh -c 'command -v cc c++ cmake' >/dev/null; then
  echo "clean_root_test: the root is not clean" >&2
  exit 1
fi

step "apt-get install ./$(basename "$deb")"
in_root apt-get -o APT::Sandbox::User=root update -qq
in_root sh -c "cd /srv/fretly && DEBIAN_FRONTEND=noninteractive \
  apt-get -o APT::Sandbox::User=root install -y -qq ./$(basename "$deb")" >"$build_dir/apt-install.log" 2>&1 || {
  tail -n 30 "$build_dir/apt-install.log" >&2
  exit 1
}
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' fretly

failures=0
check() { # description, then the command run in the root; its output is shown
  local what=$1 out
  shift
  if out=$(in_root "$@" 2>&1); then
    echo "ok: $what"
    printf '%s\n' "$out" | head -n 4 | sed 's/^/    /'
  else
    echo "FAILED: $what (status $?)"
    printf '%s\n' "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}
wav=/srv/fretly/$(basename "$sample")

step "Run"
check "fretly --version" sh -c 'fretly --version | grep -qx "fretly [0-9.]*" && fretly --version'
check "fretly --list-tunings" sh -c 'fretly --list-tunings | grep "^E A D G B E - Standard	E2 82.41"'
check "fretly --analyze" sh -c "fretly --analyze $wav | grep -m 3 '	string 1	A2	'"
check "fretly --listen --input-file" sh -c \
  "test \"\$(fretly --listen --input-file $wav --count 2 | grep -c '	string 1	A2	')\" = 2 &&
   fretly --listen --input-file $wav --count 2"
check "man page and completion installed" sh -c \
  'test -s /usr/share/man/man1/fretly.1.gz && test -s /usr/share/bash-completion/completions/fretly'

step "Window"
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p "$root/tmp/.X11-unix" "$root/run/user/0"
chmod 700 "$root/run/user/0"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root env DISPLAY=":$display" XDG_RUNTIME_DIR=/run/user/0 fretly --demo -checkForUpdates NO \
  >"$build_dir/window.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 100); do
  window=$(DISPLAY=":$display" xdotool search --onlyvisible --name '^Fretly$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  if ! kill -0 "$app_pid" 2>/dev/null; then break; fi
  sleep 0.2
done
if [ -n "$window" ]; then
  geometry=$(DISPLAY=":$display" xwininfo -id "$window" | awk '/Width:|Height:/ { printf "%s ", $2 }')
  echo "ok: the window is mapped (${geometry% })"
  DISPLAY=":$display" import -window "$window" "$build_dir/clean-root-window.png" 2>/dev/null || true
else
  echo "FAILED: no Fretly window was mapped"
  sed 's/^/    /' "$build_dir/window.log"
  failures=$((failures + 1))
fi

step "Done"
if [ "$failures" -ne 0 ]; then
  echo "clean_root_test: $failures check(s) failed" >&2
  exit 1
fi
echo "clean_root_test: the package installs on a clean Debian 12 and runs ($((SECONDS - started)) s)"
