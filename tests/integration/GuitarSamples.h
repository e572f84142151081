#pragma once
// The real guitar recordings of the test data and what their manifest says
// about each; and the pitch arithmetic to judge readings of them.
#include <QString>
#include <optional>

struct GuitarSample {
    QString path;
    int rate = 0;
    double truthHz = 0; // the measured fundamental of the recording
};

// The sample of that file name, or nothing when the test data is absent.
std::optional<GuitarSample> guitarSample(const QString& fileName);

// Equal-tempered semitones from `target` up to `frequency`.
double stepsBetween(double frequency, double target);
// Half a bin of an 8192-point transform at `rate`, in steps at `frequency`:
// how far a single window's estimate may lie from the truth.
double halfBinSteps(double frequency, int rate);
