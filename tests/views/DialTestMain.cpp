// Runs the dial tests in a QApplication on a real X display (the one in
// FRETLY_TEST_DISPLAY, with Mesa's OpenGL): the offscreen platform cannot
// host an OpenGL widget. Without that display the tests skip themselves.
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
    if (display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
