// Runs the full-screen tests in a QApplication on a real X display (the one
// in FRETLY_TEST_DISPLAY, with Mesa's OpenGL); the offscreen platform cannot
// host the dial. Without that display the tests skip themselves.
#include "tests/support/KeepLibrariesLoaded.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    keepRuntimeLibrariesLoaded();
    // Mesa's software renderer draws on the test's own thread: parallel test
    // processes do not each start a thread per core, and none of its threads
    // is still ending when LeakSanitizer stops the process to look.
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "0");
    const QByteArray display = qgetenv("FRETLY_TEST_DISPLAY");
    qputenv("QT_QPA_PLATFORM", display.isEmpty() ? "offscreen" : "xcb");
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
