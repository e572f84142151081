#pragma once
// Names of the notifications the application posts and observes.
#include "KTAudioNotifications.h"

// Posted by the application controller once per tuning result, on the main
// thread. User info: "string" (int), "steps" (float) and, while the spectrum
// panel is open, "amplitudes" (std::vector<float>).
inline constexpr const char* kKTViewsShouldUpdate = "KTViewsShouldUpdate";
