#pragma once
// The view-update notification: posted by the application controller once
// per tuning result on the main thread, observed by the needle meter, the
// spectrum panel, the full-screen dial and the controller itself. Its name
// and payload are defined here once, so that poster and observers cannot
// disagree on a key or a type.
#include "framework/KTNotificationCenter.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kKTViewsShouldUpdate = "KTViewsShouldUpdate";

// Where the values of a spectrum lie: value i is the bin at
// firstFrequency + i * binWidth Hz. Zero where it is not known.
struct KTSpectrumScale {
    float firstFrequency = 0.0f;
    float binWidth = 0.0f;
    bool known() const;
    bool operator==(const KTSpectrumScale&) const = default;
};

// User info: "string" (int; -1 when no string is meant, in chromatic mode),
// "steps" (float), "frequency" (float), and where the controller has them,
// "note" (std::string: the target's name as shown), "inTune" (bool: the
// reading is confirmed in tune) and, while the spectrum panel is open,
// "amplitudes" (std::vector<float>) with
// "amplitudesFirstFrequency" and "amplitudesBinWidth" (float, Hz).
struct KTViewUpdate {
    // What the estimators answer for a window without a pitch.
    static constexpr float kNoPitch = 1.0f;

    int string = 0;
    float steps = 0.0f;
    // The measured frequency the steps come from, Hz.
    float frequency = kNoPitch;
    std::optional<std::vector<float>> amplitudes;
    // Empty: the views name the string themselves.
    std::string note;
    // None: the views judge by the deviation alone.
    std::optional<bool> inTune;
    KTSpectrumScale amplitudesScale;

    // False for a window without a pitch, whose steps say nothing.
    bool hasPitch() const;

    KTUserInfo userInfo() const;
    // Missing or mistyped entries read as string 0, 0 steps (a centred
    // needle), no pitch and no spectrum.
    static KTViewUpdate fromNotification(const KTNotification& notification);
};

// Posts `update` synchronously on the calling thread.
void KTPostViewUpdate(const void* sender, const KTViewUpdate& update);
