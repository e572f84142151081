#pragma once
// A real X server for tests that run the fretly window: the display that the
// test script started (FRETLY_TEST_DISPLAY), or an Xvfb of this test's own,
// which picks a free display number itself (-displayfd) and is stopped by
// its PID. Looks at a process's top-level windows and closes them the way a
// window manager does, so that a test can answer a modal alert.
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

struct TestWindow {
    uint32_t id = 0;
    std::string title;
    bool dialog = false; // first window type is _NET_WM_WINDOW_TYPE_DIALOG
};

class TestDisplay {
public:
    TestDisplay();
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    static bool xvfbInstalled();
    // Connects to the script's display or starts Xvfb; false with the
    // reason in error().
    bool open();
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }

    // The mapped top-level windows whose _NET_WM_PID is `pid`.
    std::vector<TestWindow> windowsOfProcess(pid_t pid);
    // The window's _NET_WM_ICON: width, height and ARGB pixels of each size
    // it offers, as task bars and Alt+Tab read it; empty when it has none.
    std::vector<uint32_t> windowIcon(const TestWindow& window);
    // Sends WM_DELETE_WINDOW, as the close button of a title bar does.
    void close(const TestWindow& window);

private:
    bool startXvfb();
    void stopXvfb();

    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::string name_;
    std::string error_;
    pid_t xvfb_ = -1;
};
