// Runs the dial tests in a QApplication on a real X display (the one in
// FRETLY_TEST_DISPLAY, with Mesa's OpenGL): the offscreen platform cannot
// host an OpenGL widget. Without that display the tests skip themselves.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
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
