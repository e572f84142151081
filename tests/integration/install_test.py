#!/usr/bin/env python3
"""Installs the build into a temporary prefix, as a packager would, and checks
the installed tree: the fretly there runs on its installed data and tells its
version, the icon is there at every hicolor size and as SVG, the launcher and
the AppStream data pass desktop-file-validate and appstreamcli (when they are
installed), the man page formats without a warning and lists the options of
--help, and the bash completion completes modes, options and tuning names.

Usage: install_test.py CMAKE BUILD_DIR
"""
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

APP_ID = "org.fretly_tuner.Fretly"
ICON_SIZES = (16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512)
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"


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


def long_options(text):
    """The set of --options (and "--" itself) that a text names."""
    return set(re.findall(r"(?<![\w-])--(?:[a-z][a-z-]*)?(?![\w-])", text))


def check_man_page(prefix, help_text, failures):
    page = prefix / "share/man/man1/fretly.1.gz"
    if not page.is_file():
        failures.append("share/man/man1/fretly.1.gz is not installed")
        return
    source = gzip.decompress(page.read_bytes()).decode()
    # The options as the page sets them: roff writes "-" as "\-".
    in_page = long_options(source.replace("\\-", "-"))
    in_help = long_options(help_text)
    if in_page != in_help:
        failures.append(f"the man page and --help differ: only in the page "
                        f"{sorted(in_page - in_help)}, only in --help {sorted(in_help - in_page)}")
    if not shutil.which("man"):
        print("man is not installed: the page's formatting is not checked")
        return
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    run = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", str(page)],
                         capture_output=True, text=True, env=env)
    if run.returncode != 0 or run.stderr.strip():
        failures.append(f"man --warnings on fretly.1 (status {run.returncode}):\n{run.stderr}")
    for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT",
                    "EXIT STATUS", "EXAMPLES"):
        if not re.search(rf"^{section}$", run.stdout, re.MULTILINE):
            failures.append(f"the man page has no section {section}")


def check_completion(prefix, env, failures):
    script = prefix / "share/bash-completion/completions/fretly"
    if not script.is_file():
        failures.append("share/bash-completion/completions/fretly is not installed")
        return
    if not Path(BASH_COMPLETION).is_file():
        print("bash-completion is not installed: the completion is not run")
        return
    # Each case: the words typed, the completions expected among the answers.
    cases = ((["fretly", "--li"], {"--listen", "--list-tunings", "--list-devices"}),
             (["fretly", "--listen", "--tuning", "Dr"], {"Drop\\ D", "Drop\\ C"}),
             (["fretly", "--demo", "--listen", "--device", "fretly-"], {"fretly-demo-guitar"}),
             (["fretly", "--listen", "--est"], {"--estimator"}))
    lines = [f"source {BASH_COMPLETION}", f"source {script}", "complete -p fretly"]
    for words, _ in cases:
        quoted = " ".join("'" + w + "'" for w in words)
        lines.append(f"COMP_WORDS=({quoted}); COMP_CWORD={len(words) - 1}; "
                     f"COMP_LINE=\"${{COMP_WORDS[*]}}\"; COMP_POINT=${{#COMP_LINE}}; "
                     f"COMPREPLY=(); _fretly fretly \"${{COMP_WORDS[-1]}}\" \"${{COMP_WORDS[-2]}}\"; "
                     "printf '%s|' \"${COMPREPLY[@]}\"; echo")
    env = dict(env, PATH=f"{prefix / 'bin'}:{env['PATH']}")
    run = subprocess.run(["bash", "-c", "\n".join(lines)], capture_output=True, text=True,
                         env=env, timeout=60)
    out = run.stdout.splitlines()
    if run.returncode != 0 or not out or out[0] != "complete -F _fretly fretly":
        failures.append(f"sourcing the completion gave status {run.returncode}:\n"
                        f"{run.stdout}{run.stderr}")
        return
    for (words, expected), answer in zip(cases, out[1:]):
        got = set(answer.split("|")) - {""}
        if not expected <= got:
            failures.append(f"completing {' '.join(words)!r} gave {sorted(got)}, "
                            f"not {sorted(expected)}")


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

        env = own_home(temp)
        tunings = subprocess.run([str(prefix / "bin/fretly"), "--list-tunings"],
                                 capture_output=True, text=True, env=env, timeout=60)
        if tunings.returncode != 0 or not any(
                line.startswith("E A D G B E - Standard\t") for line in tunings.stdout.splitlines()):
            failures.append(f"bin/fretly --list-tunings gave status {tunings.returncode}:\n"
                            f"{tunings.stdout}{tunings.stderr}")

        version = subprocess.run([str(prefix / "bin/fretly"), "--version"],
                                 capture_output=True, text=True, env=env, timeout=60)
        if version.returncode != 0 or not re.fullmatch(r"fretly \d+\.\d+\.\d+\n", version.stdout):
            failures.append(f"bin/fretly --version gave status {version.returncode}: "
                            f"{version.stdout!r}")
        help_text = subprocess.run([str(prefix / "bin/fretly"), "--help"], capture_output=True,
                                   text=True, env=env, timeout=60).stdout
        check_man_page(prefix, help_text, failures)
        check_completion(prefix, env, failures)
        copyright_file = prefix / "share/doc/fretly/copyright"
        if not copyright_file.is_file() or not copyright_file.read_text().startswith(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"):
            failures.append("share/doc/fretly/copyright is not a machine-readable copyright file")
        svg = prefix / "share/icons/hicolor/scalable/apps/fretly.svg"
        if not svg.is_file() or "<svg" not in svg.read_text():
            failures.append("no SVG icon at share/icons/hicolor/scalable/apps/fretly.svg")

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
                      ["appstreamcli", "validate", "--no-net", "--explain", str(metainfo)])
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
