#!/usr/bin/env python3
"""Checks that the top-level folders keep their layers: no source file
includes, and no library links, a folder above its own.

Usage: check_layers.py ROOT LINKS
  ROOT   the repository
  LINKS  the link graph written by CMake (tests/architecture/CMakeLists.txt):
         one line per library and each target it reaches, with their folders
"""
import re
import sys
from pathlib import Path

# What each folder may reach, directly or through others. prefs and update
# are one layer (the model side) and may use each other; views and the
# dialogs of ui/ (the preferences window, the tuning composer, the about box)
# are the layer above them; cli and app are on top, app above cli. tools/
# holds build-time generators, which may use any library; tests/ and bench/
# are not checked: they use any layer.
BELOW = {
    "framework": set(),
    "analysis": {"framework"},
    "audio": {"framework", "analysis"},
    "tuning": {"framework"},
    "tuning/tones": {"framework"},
    "tuning/worker": {"framework", "analysis", "audio", "tuning/tones"},
    "prefs": {"framework", "analysis", "tuning/tones", "update"},
    "update": {"framework", "analysis", "tuning/tones", "prefs"},
    "resources": {"framework"},
}
BELOW["views"] = {"framework", "analysis", "tuning", "tuning/tones", "prefs", "update",
                  "resources"}
BELOW["ui/prefs"] = BELOW["views"] | {"views"}
BELOW["ui/update"] = BELOW["views"] | {"views"}
BELOW["cli"] = set(BELOW) | {"cli"}
BELOW["app"] = BELOW["cli"] | {"app"}
BELOW["tools"] = BELOW["app"] | {"app"}
for folder in BELOW:
    BELOW[folder].discard(folder)

# Libraries of other projects that belong to one layer, by target or file
# name: the sound server and sound files to the audio layer, Qt Widgets to
# the views.
EXTERNAL = [
    (re.compile(r"PkgConfig::PULSE$|/libpulse[^/]*$"), "audio"),
    (re.compile(r"PkgConfig::SNDFILE$|/libsndfile[^/]*$"), "audio"),
    (re.compile(r"Qt6::(OpenGL)?Widgets$|/libQt6(OpenGL)?Widgets[^/]*$"), "views"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
NOT_PRODUCT = ("tests/", "bench/")


def folder_of(path):
    """The layer folder a repository path lies in, or None."""
    best = None
    for folder in BELOW:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def include_violations(root):
    found = []
    for folder in BELOW:
        base = root / folder
        if not base.is_dir():
            continue
        for source in sorted(base.rglob("*")):
            if source.suffix not in (".h", ".hpp", ".cpp", ".cc") or not source.is_file():
                continue
            own = folder_of(source.relative_to(root).as_posix())
            text = source.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                target = folder_of(included)
                upward = target is not None and target != own and target not in BELOW[own]
                if upward or included.startswith(NOT_PRODUCT):
                    where = source.relative_to(root).as_posix()
                    found.append(f"{where}:{number}: {own} includes {included}")
    return found


def link_violations(links):
    found = []
    for line in links.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        library, own, dependency, dependency_folder = line.split("\t")
        target = dependency_folder
        if dependency_folder == "-":
            target = next((layer for name, layer in EXTERNAL if name.search(dependency)), None)
        if own in BELOW and target in BELOW and target != own and target not in BELOW[own]:
            found.append(f"{library} ({own}) links {dependency} ({target})")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, links = Path(argv[1]), Path(argv[2])
    violations = include_violations(root) + link_violations(links)
    for violation in violations:
        print(violation)
    if violations:
        print(f"{len(violations)} upward dependencies", file=sys.stderr)
        return 1
    print("every include and link points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
