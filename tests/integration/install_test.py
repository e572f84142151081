#!/usr/bin/env python3
"""Installs the build into a temporary prefix, as a packager would, and checks
the installed tree: the fretly there runs on its installed data, the icon is
there at every hicolor size, and the launcher and the AppStream data pass
desktop-file-validate and appstreamcli (when they are installed).

Usage: install_test.py CMAKE BUILD_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

APP_ID = "org.fretly_tuner.Fretly"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def own_home(folder):
    """The environment with HOME and the XDG folders below `folder`."""
    env = dict(os.environ)
    home = folder / "home"
    for name, path in (("HOME", home), ("XDG_CONFIG_HOME", home / ".config"),
                       ("XDG_DATA_HOME", home / ".local/share"),
                       ("XDG_CACHE_HOME", home / ".cache"), ("XDG_RUNTIME_DIR", folder / "run")):
        path.mkdir(parents=True, exist_ok=True)
        env[name] = str(path)
    os.chmod(folder / "run", 0o700)
    return env


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cmake, build = argv[1], argv[2]
    failures = []
    with tempfile.TemporaryDirectory(prefix="fretly-install-") as temp:
        temp = Path(temp)
        prefix = temp / "prefix"
        install = subprocess.run([cmake, "--install", build, "--prefix", str(prefix)],
                                 capture_output=True, text=True)
        if install.returncode != 0:
            print(install.stdout + install.stderr)
            return 1

        tunings = subprocess.run([str(prefix / "bin/fretly"), "--list-tunings"],
                                 capture_output=True, text=True, env=own_home(temp), timeout=60)
        if tunings.returncode != 0 or not any(
                line.startswith("E A D G B E - Standard\t") for line in tunings.stdout.splitlines()):
            failures.append(f"bin/fretly --list-tunings gave status {tunings.returncode}:\n"
                            f"{tunings.stdout}{tunings.stderr}")

        for size in ICON_SIZES:
            icon = prefix / f"share/icons/hicolor/{size}x{size}/apps/fretly.png"
            if not icon.is_file() or png_size(icon) != (size, size):
                failures.append(f"no {size}x{size} PNG at {icon.relative_to(prefix)}")

        desktop = prefix / f"share/applications/{APP_ID}.desktop"
        metainfo = prefix / f"share/metainfo/{APP_ID}.metainfo.xml"
        for path in (desktop, metainfo):
            if not path.is_file():
                failures.append(f"{path.relative_to(prefix)} is not installed")
        validators = (["desktop-file-validate", str(desktop)],
                      ["appstreamcli", "validate", "--no-net", str(metainfo)])
        for command in validators:
            if not shutil.which(command[0]):
                print(f"{command[0]} is not installed: not run")
                continue
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"{command[0]} failed:\n{run.stdout}{run.stderr}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
