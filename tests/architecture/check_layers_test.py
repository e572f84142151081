#!/usr/bin/env python3
"""The layer check on a small clean tree, then on copies of it with one
violation planted each: the clean tree passes, and each copy fails with one
violation of the planted kind."""
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# Each library's own place, as the real tree has it.
CLEAN_FILES = {
    "framework/KTLog.cpp": "#include <QString>\n",
    "analysis/KTFftwTransform.cpp": '#include "framework/KTLog.h"\n#include <fftw3.h>\n',
    "audio/hal/KTPulseAudioHardware.cpp": "#include <pulse/pulseaudio.h>\n",
    "audio/KTAudioFileDevice.cpp": "#include <sndfile.h>\n",
    "cli/AnalyzeCommand.cpp": '#include "audio/KTAudioDevice.h"\n#include <sndfile.h>\n',
    "prefs/KTTuningFile.cpp": "#include <plist/plist.h>\n",
    "update/KTFeedDownload.cpp": "#include <curl/curl.h>\n",
    "update/KTReleaseFeed.cpp": "#include <pugixml.hpp>\n",
    "views/KTOpenGLView.cpp": "#include <GL/gl.h>\n#include <QOpenGLContext>\n#include <QOpenGLWindow>\n",
    "views/KTFrequencyView.cpp": '#include "prefs/KTPreferencesManager.h"\n#include <QWidget>\n',
    "ui/prefs/KTPreferencesPanelController.cpp": '#include "update/KTVersionManager.h"\n#include <QtWidgets/QDialog>\n',
    "app/KTAppController.cpp": '#include "views/KTOpenGLView.h"\n#include <QMainWindow>\n',
}
# Where each header is in the (fake) Qt include folder.
QT_HEADERS = ["QtCore/QString", "QtGui/QOpenGLContext", "QtOpenGL/QOpenGLWindow", "QtWidgets/QWidget",
              "QtWidgets/QDialog", "QtWidgets/QMainWindow"]
CLEAN_LINKS = [
    ("fretly_framework", "framework", "Qt6::Gui", "-", "direct"),
    ("fretly_framework", "framework", "OpenGL::GL", "-", "indirect"),
    ("fretly_analysis", "analysis", "PkgConfig::FFTW3F", "-", "direct"),
    ("fretly_audio", "audio", "PkgConfig::PULSE", "-", "direct"),
    ("fretly_audio", "audio", "/usr/lib/libsndfile.so", "-", "indirect"),
    ("fretly_cli", "cli", "fretly_audio", "audio", "direct"),
    ("fretly_cli", "cli", "PkgConfig::PULSE", "-", "indirect"),
    ("fretly_cli", "cli", "PkgConfig::SNDFILE", "-", "direct"),
    ("fretly_prefs", "prefs", "PkgConfig::PLIST", "-", "direct"),
    ("fretly_update", "update", "PkgConfig::CURL", "-", "direct"),
    ("fretly_update", "update", "PkgConfig::PUGIXML", "-", "direct"),
    ("fretly_dial", "views", "Qt6::OpenGL", "-", "direct"),
    ("fretly_dial", "views", "OpenGL::GLU", "-", "direct"),
    ("fretly_dial", "views", "OpenGL::GL", "-", "direct"),
    ("fretly_views", "views", "Qt6::Widgets", "-", "direct"),
    ("fretly_views", "views", "fretly_dial", "views", "direct"),
    ("fretly_views", "views", "Qt6::OpenGL", "-", "indirect"),
    ("fretly_prefs_ui", "ui/prefs", "fretly_update", "update", "direct"),
    ("fretly_prefs_ui", "ui/prefs", "Qt6::Widgets", "-", "direct"),
    ("fretly_app", "app", "fretly_views", "views", "direct"),
    ("fretly_app", "app", "Qt6::Widgets", "-", "direct"),
    ("fretly_app", "app", "Qt6::OpenGL", "-", "indirect"),
    ("fretly_app", "app", "/usr/lib/libcurl.so", "-", "indirect"),
]

# (what is planted, files added or replaced, link lines added, a text the one
# violation reported must hold)
CASES = [
    ("an include upward", {"audio/KTAudioDevice.cpp": '#include "views/KTFrequencyView.h"\n'}, [],
     "audio includes views/"),
    ("a link upward", {}, [("fretly_audio", "audio", "fretly_tuning", "tuning/worker", "direct")],
     "links fretly_tuning"),
    ("prefs including update", {"prefs/KTPreferencesManager.cpp": '#include "update/KTVersionManager.h"\n'}, [],
     "prefs includes update/"),
    ("update linking prefs", {}, [("fretly_update", "update", "fretly_prefs", "prefs", "direct")],
     "links fretly_prefs"),
    ("a test header in the product", {"prefs/KTTuningManager.cpp": '#include "tests/support/TestDefaults.h"\n'},
     [], "includes tests/"),
    ("a widget below the GUI", {"prefs/KTPreferencesManager.cpp": "#include <QWidget>\n"}, [],
     "Qt Widgets header <QWidget>"),
    ("a widget by module path", {"update/KTVersionManager.cpp": "#include <QtWidgets/QMessageBox>\n"}, [],
     "Qt Widgets header <QtWidgets/QMessageBox>"),
    ("a widget in cli", {"cli/ListenCommand.cpp": "#include <QDialog>\n"}, [], "Qt Widgets header <QDialog>"),
    ("cli linking widgets", {}, [("fretly_cli", "cli", "Qt6::Widgets", "-", "direct")], "links Qt Widgets"),
    ("a model layer reaching widgets", {}, [("fretly_tuning", "tuning/worker", "Qt6::Widgets", "-", "indirect")],
     "reaches Qt Widgets"),
    ("Qt OpenGL in another view", {"views/KTGradientView.cpp": "#include <QOpenGLWindow>\n"}, [],
     "Qt OpenGL header <QOpenGLWindow>"),
    ("GL in the app", {"app/KTAppController+FullScreen.cpp": "#include <GL/gl.h>\n"}, [],
     "Qt OpenGL header <GL/gl.h>"),
    ("the views linking Qt OpenGL", {}, [("fretly_views", "views", "Qt6::OpenGL", "-", "direct")],
     "links Qt OpenGL"),
    ("the views linking libGL", {}, [("fretly_views", "views", "OpenGL::GL", "-", "direct")], "links OpenGL"),
    ("libpulse outside its backend", {"audio/hal/KTAudioHardware.cpp": "#include <pulse/error.h>\n"}, [],
     "libpulse header <pulse/error.h>"),
    ("libpulse linked by the worker", {}, [("fretly_tuning", "tuning/worker", "PkgConfig::PULSE", "-", "direct")],
     "links libpulse"),
    ("libcurl outside the download", {"update/KTVersionManager.cpp": "#include <curl/curl.h>\n"}, [],
     "libcurl header <curl/curl.h>"),
    ("libcurl linked by prefs", {}, [("fretly_prefs", "prefs", "/usr/lib/libcurl.so", "-", "direct")],
     "links libcurl"),
    ("libplist outside the tuning file", {"prefs/KTTuningManager.cpp": "#include <plist/plist.h>\n"}, [],
     "libplist header <plist/plist.h>"),
    ("libplist linked by update", {}, [("fretly_update", "update", "PkgConfig::PLIST", "-", "direct")],
     "links libplist"),
    ("pugixml outside the feed reader", {"update/KTFeedDownload.cpp": "#include <pugixml.hpp>\n"}, [],
     "pugixml header <pugixml.hpp>"),
    ("pugixml linked by prefs", {}, [("fretly_prefs", "prefs", "PkgConfig::PUGIXML", "-", "direct")],
     "links pugixml"),
    ("FFTW outside analysis", {"audio/KTDemoGuitar.cpp": "#include <fftw3.h>\n"}, [], "FFTW header <fftw3.h>"),
    ("FFTW linked by audio", {}, [("fretly_audio", "audio", "/usr/lib/libfftw3f.so", "-", "direct")],
     "links FFTW"),
    ("libsndfile outside audio", {"tuning/worker/KTFrequency.cpp": "#include <sndfile.h>\n"}, [],
     "libsndfile header <sndfile.h>"),
    ("libsndfile linked by update", {}, [("fretly_update", "update", "PkgConfig::SNDFILE", "-", "direct")],
     "links libsndfile"),
]


def plant(base, files, links):
    for path, text in files.items():
        (base / "tree" / path).parent.mkdir(parents=True, exist_ok=True)
        (base / "tree" / path).write_text(text, encoding="utf-8")
    (base / "links.tsv").write_text("".join("\t".join(line) + "\n" for line in links), encoding="utf-8")


def run(base):
    return check_layers.check(base / "tree", base / "links.tsv", base / "qt")


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = Path(scratch) / "clean"
        for header in QT_HEADERS:
            (clean / "qt" / header).parent.mkdir(parents=True, exist_ok=True)
            (clean / "qt" / header).touch()
        plant(clean, CLEAN_FILES, CLEAN_LINKS)
        found = run(clean)
        if found:
            failures.append(f"the clean tree: {found}")
        for number, (name, files, links, expected) in enumerate(CASES):
            case = Path(scratch) / f"case{number}"
            shutil.copytree(clean, case)
            plant(case, files, CLEAN_LINKS + links)
            found = run(case)
            if len(found) != 1 or expected not in found[0]:
                failures.append(f"{name}: expected one violation with '{expected}', got {found}")
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"the clean tree passes; each of {len(CASES)} planted violations is found")
    return 0


if __name__ == "__main__":
    sys.exit(main())
