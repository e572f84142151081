/*
 * Looks up a recording's rate and measured pitch in the CSV manifest, and gives the semitone
 * arithmetic that judges a reading against them.
 */
#include "GuitarSamples.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cmath>

std::optional<GuitarSample> guitarSample(const QString& fileName) {
    const QString folder = FRETLY_GUITAR_TESTDATA;
    QFile manifest(folder + "/manifest.csv");
    if (!manifest.open(QIODevice::ReadOnly) || !QFile::exists(folder + "/" + fileName))
        return std::nullopt;
    QTextStream in(&manifest);
    const QStringList header = in.readLine().split(',');
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(',');
        // The size is checked first, so a short or blank row is passed over before its columns are
        // indexed.
        if (f.size() == header.size() && f[header.indexOf("file")] == fileName)
            return GuitarSample{folder + "/" + fileName, f[header.indexOf("rate")].toInt(),
                                f[header.indexOf("truth_hz")].toDouble()};
    }
    return std::nullopt;
}

double stepsBetween(double frequency, double target) {
    return 12.0 * std::log2(frequency / target);
}

// At 48000 Hz half a bin is 2.93 Hz, about 0.455 steps at 110 Hz.
double halfBinSteps(double frequency, int rate) {
    return stepsBetween(frequency + 0.5 * rate / 8192.0, frequency);
}
