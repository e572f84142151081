#pragma once
// Whether the tuner window has a display to open on. Without one the window
// mode says so in one line and points to the terminal tuner, instead of
// letting Qt's platform plugin abort the process.
#include <optional>
#include <string>

// Why there is certainly no display (no QT_QPA_PLATFORM, WAYLAND_DISPLAY or
// DISPLAY in the environment), or nothing.
std::optional<std::string> KTMissingDisplayReason();

// While one lives (around the construction of the QApplication), the
// platform plugin's complaints are held back, and its fatal failure to reach
// the display ends the process with one line and status 1.
class KTDisplayConnectionGuard {
public:
    KTDisplayConnectionGuard();
    ~KTDisplayConnectionGuard();
    KTDisplayConnectionGuard(const KTDisplayConnectionGuard&) = delete;
    KTDisplayConnectionGuard& operator=(const KTDisplayConnectionGuard&) = delete;
};

// The line's text after "fretly: ".
std::string KTNoDisplayMessage(const std::string& reason);
