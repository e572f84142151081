#!/usr/bin/env python3
"""Checks that the top-level folders keep their layers: no source file
includes, and no library links, a folder above its own; and that each
library of another project stays in the few places that may use it.

Usage: check_layers.py ROOT LINKS QT_INCLUDE
  ROOT        the repository
  LINKS       the link graph written by CMake (tests/architecture/CMakeLists.txt):
              one line per target and each library it reaches, with their
              folders and whether the target links it itself ("direct") or
              through another ("indirect")
  QT_INCLUDE  Qt's include folder (the one holding QtCore/, QtWidgets/, ...),
              to tell which Qt module a header such as <QDialog> is of
"""
import re
import sys
from dataclasses import dataclass
from pathlib import Path

# What each folder may reach, directly or through others. prefs and update
# are the model side and do not reach each other: the preferences store
# knows nothing of the update check, and the update check reads and writes
# its preferences in the framework's defaults store. views and the dialogs of
# ui/ (the preferences window, the tuning composer, the about box) are the
# layer above them; cli stands on the model side and the tuning worker (no
# widgets), app on top of everything. tools/ holds build-time generators,
# which may use any library; tests/ and bench/ are not checked: they use any
# layer.
BELOW = {
    "framework": set(),
    "analysis": {"framework"},
    "audio": {"framework", "analysis"},
    "tuning": {"framework"},
    "tuning/tones": {"framework"},
    "tuning/worker": {"framework", "analysis", "audio", "tuning/tones"},
    "prefs": {"framework", "analysis", "tuning/tones"},
    "update": {"framework", "analysis", "tuning/tones"},
    "resources": {"framework"},
}
MODEL = set(BELOW)
BELOW["views"] = {"framework", "analysis", "tuning", "tuning/tones", "prefs", "update", "resources"}
BELOW["ui/prefs"] = BELOW["views"] | {"views"}
BELOW["ui/update"] = BELOW["views"] | {"views"}
BELOW["cli"] = set(MODEL)
BELOW["app"] = set(BELOW) | {"app"}
BELOW["tools"] = BELOW["app"] | {"app"}
for folder in BELOW:
    BELOW[folder].discard(folder)

GUI = ("views", "ui/prefs", "ui/update", "app", "tools")


@dataclass
class Library:
    """A library of another project and the places that may use it.

    links:       its CMake targets and files, as they stand in LINKS
    headers:     decides whether an #include <...> is one of its headers
    included_in: the files, or folders (ending in "/"), that may include them
    linked_by:   the folders, or target names, that may link it themselves
    reached_by:  the folders whose targets may reach it at all; None where
                 any target may that links one of linked_by
    direct_only: check only the targets that link it themselves (a library
                 that Qt Gui brings to every target, such as libGL)
    """
    name: str
    links: re.Pattern
    headers: object
    included_in: tuple
    linked_by: set
    reached_by: tuple = None
    direct_only: bool = False


def header(pattern):
    expression = re.compile(pattern)
    return lambda name, module: expression.search(name) is not None


def qt_module(*modules, pattern=None):
    expression = re.compile(pattern) if pattern else None
    return lambda name, module: module in modules or (expression and expression.search(name))


LIBRARIES = [
    Library("Qt Widgets", re.compile(r"^Qt6::(OpenGL)?Widgets$|/libQt6(OpenGL)?Widgets[^/]*$"),
            qt_module("QtWidgets", "QtOpenGLWidgets"),
            ("views/", "ui/", "app/", "tools/"), {"views", "ui/prefs", "ui/update", "app", "tools"},
            reached_by=GUI),
    # The full-screen dial alone draws with OpenGL: its own library, so that
    # the other views stay free of it.
    Library("Qt OpenGL", re.compile(r"^Qt6::OpenGL(Widgets)?$|/libQt6OpenGL[^/]*$|^OpenGL::GLU$|/libGLU[^/]*$"),
            qt_module("QtOpenGL", "QtOpenGLWidgets", pattern=r"^(QOpenGL|GL/)"),
            ("views/KTOpenGLView.h", "views/KTOpenGLView.cpp"), {"fretly_dial"}),
    Library("OpenGL", re.compile(r"^OpenGL::(GL|OpenGL|GLX|EGL)$|/lib(GL|OpenGL|GLX|EGL)\.[^/]*$"),
            header(r"^$"), (), {"fretly_dial"}, direct_only=True),
    # The sound server's C API stays in its backend.
    Library("libpulse", re.compile(r"^PkgConfig::PULSE$|/libpulse[^/]*$"), header(r"^pulse/"),
            ("audio/hal/KTPulseAudioHardware.cpp",), {"audio"}),
    # Sound files: the file input device, and --analyze, which reads files
    # window by window.
    Library("libsndfile", re.compile(r"^PkgConfig::SNDFILE$|/libsndfile[^/]*$"), header(r"^sndfile\.hh?$"),
            ("audio/", "cli/AnalyzeCommand.cpp"), {"audio", "cli"}),
    Library("libcurl", re.compile(r"^PkgConfig::CURL$|^CURL::|/libcurl[^/]*$"), header(r"^curl/"),
            ("update/KTFeedDownload.cpp",), {"update"}),
    Library("pugixml", re.compile(r"^PkgConfig::PUGIXML$|^pugixml|/libpugixml[^/]*$"), header(r"^pugixml\.hpp$"),
            ("update/KTReleaseFeed.cpp",), {"update"}),
    Library("libplist", re.compile(r"^PkgConfig::PLIST$|/libplist[^/]*$"), header(r"^plist/"),
            ("prefs/KTTuningFile.cpp",), {"prefs"}),
    Library("FFTW", re.compile(r"^PkgConfig::FFTW3F?$|/libfftw3[^/]*$"), header(r"^fftw3\.h$"),
            ("analysis/",), {"analysis"}),
]

OWN_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>")
NOT_PRODUCT = ("tests/", "bench/")
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def folder_of(path):
    """The layer folder a repository path lies in, or None."""
    best = None
    for folder in BELOW:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def lies_in(path, places):
    return any(path == place or (place.endswith("/") and path.startswith(place)) for place in places)


class QtHeaders:
    """Which Qt module a header belongs to: "QtWidgets/QDialog" names it,
    <QDialog> is looked up in each module's folder."""

    def __init__(self, include):
        self.include = include
        self.known = {}

    def module(self, name):
        if "/" in name:
            first = name.split("/", 1)[0]
            return first if first.startswith("Qt") else None
        if not name.startswith("Q"):
            return None
        if name not in self.known:
            found = sorted(p.parent.name for p in self.include.glob(f"Qt*/{name}"))
            self.known[name] = found[0] if found else None
        return self.known[name]


def sources(root):
    """Each source file of the checked folders, once (tuning/ holds tuning/tones/)."""
    seen = set()
    for folder in BELOW:
        base = root / folder
        if not base.is_dir():
            continue
        for source in sorted(base.rglob("*")):
            where = source.relative_to(root).as_posix()
            if source.suffix in SOURCES and source.is_file() and where not in seen:
                seen.add(where)
                yield where, source


def include_violations(root, qt):
    found = []
    for where, source in sources(root):
        own = folder_of(where)
        text = source.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = OWN_INCLUDE.match(line)
            if match:
                included = match.group(1)
                target = folder_of(included)
                upward = target is not None and target != own and target not in BELOW[own]
                if upward or included.startswith(NOT_PRODUCT):
                    found.append(f"{where}:{number}: {own} includes {included}")
                continue
            match = SYSTEM_INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            module = qt.module(included)
            for library in LIBRARIES:
                if library.headers(included, module) and not lies_in(where, library.included_in):
                    found.append(f"{where}:{number}: {library.name} header <{included}> outside "
                                 + ", ".join(library.included_in))
    return found


def link_violations(links):
    found = []
    for line in links.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        target, own, dependency, dependency_folder, how = line.split("\t")
        if own not in BELOW:
            continue
        if dependency_folder != "-":
            if dependency_folder in BELOW and dependency_folder != own and dependency_folder not in BELOW[own]:
                found.append(f"{target} ({own}) links {dependency} ({dependency_folder})")
            continue
        for library in LIBRARIES:
            if not library.links.search(dependency):
                continue
            if how == "direct" and own not in library.linked_by and target not in library.linked_by:
                found.append(f"{target} ({own}) links {library.name} ({dependency}) itself")
            elif not library.direct_only and library.reached_by is not None and own not in library.reached_by:
                found.append(f"{target} ({own}) reaches {library.name} ({dependency})")
    return found


def check(root, links, qt_include):
    """Every violation found, one line each."""
    return include_violations(root, QtHeaders(qt_include)) + link_violations(links)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    violations = check(Path(argv[1]), Path(argv[2]), Path(argv[3]))
    for violation in violations:
        print(violation)
    if violations:
        print(f"{len(violations)} dependencies out of place", file=sys.stderr)
        return 1
    print("every include and link points down, and each library stays in its place")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
