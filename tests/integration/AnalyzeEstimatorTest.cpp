// fretly --analyze on the guitar recordings of tests/data with each pitch
// estimator: the precise one, the default, reads them within a few cents of
// their measured pitch; the classic one answers exactly what KTFourier
// answers; and the choice comes from --estimator or the preference.
#include "FretlyProcess.h"
#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"
#include "tests/support/TestDefaults.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sndfile.h>
#include <vector>

namespace {

constexpr unsigned kWindow = KTPitchEstimator::kFourierArrayLength;
constexpr std::array<double, 6> kStandardStrings = {82.4069,  110.0,    146.8324,
                                                    195.9977, 246.9417, 329.6276};

struct Recording {
    QString path;
    double truthHz;
};

std::vector<Recording> recordings() {
    const QString folder = FRETLY_GUITAR_TESTDATA;
    QFile manifest(folder + "/manifest.csv");
    std::vector<Recording> found;
    if (!manifest.open(QIODevice::ReadOnly))
        return found;
    QTextStream in(&manifest);
    const QStringList header = in.readLine().split(',');
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(',');
        if (f.size() == header.size())
            found.push_back({folder + "/" + f[header.indexOf("file")],
                             f[header.indexOf("truth_hz")].toDouble()});
    }
    return found;
}

QStringList paths(const std::vector<Recording>& notes) {
    QStringList list;
    for (const Recording& r : notes)
        list << r.path;
    return list;
}

// Frequencies by file, in window order. JSON carries the shortest text
// that reads back as the same float.
std::map<QString, std::vector<float>> frequencies(const QStringList& arguments) {
    const FretlyRun run = runFretly(QStringList{"--analyze", "--json"} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    std::map<QString, std::vector<float>> byFile;
    for (const QJsonObject& o : jsonLines(run.out))
        byFile[o["file"].toString()].push_back(float(o["frequency"].toDouble()));
    return byFile;
}

// What `estimator` answers for each whole window of the file's first channel.
std::vector<float> estimates(const QString& path, KTPitchEstimatorKind kind) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> frames(size_t(kWindow) * info.channels), window(kWindow);
    std::vector<float> out;
    const auto estimator = KTMakePitchEstimator(kind, float(info.samplerate));
    while (sf_readf_float(file, frames.data(), kWindow) == kWindow) {
        for (unsigned i = 0; i < kWindow; ++i)
            window[i] = frames[size_t(i) * info.channels];
        out.push_back(estimator->frequencyFromBuffer(window.data(), kWindow));
    }
    sf_close(file);
    return out;
}

int nearestString(double frequency) {
    int best = 0;
    for (int s = 1; s < 6; ++s)
        if (std::abs(std::log2(frequency / kStandardStrings[s])) <
            std::abs(std::log2(frequency / kStandardStrings[best])))
            best = s;
    return best;
}

class AnalyzeEstimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (notes.empty())
            GTEST_SKIP() << "no recordings in " << FRETLY_GUITAR_TESTDATA;
    }
    std::vector<Recording> notes = recordings();
    TestDefaults store; // for the estimators run here
};

// The notes drift by up to 6 cents over their length (the manifest's
// drift_cents), so a single window may lie that far from the note's
// measured pitch; the classic estimator misses by up to a quarter of a
// semitone on the same windows.
TEST_F(AnalyzeEstimatorTest, ThePreciseEstimatorReadsRecordingsWithinAFewCents) {
    const auto byFile = frequencies(paths(notes));
    int windows = 0, within5 = 0;
    for (const Recording& note : notes) {
        SCOPED_TRACE(note.path.toStdString());
        const std::vector<float>& f = byFile.at(note.path);
        EXPECT_EQ(f, estimates(note.path, KTPitchEstimatorKind::precise));
        for (double frequency : f) {
            const double cents = 1200 * std::log2(frequency / note.truthHz);
            EXPECT_EQ(nearestString(frequency), nearestString(note.truthHz)) << frequency;
            EXPECT_LT(std::abs(cents), 8.0) << frequency;
            ++windows;
            within5 += std::abs(cents) <= 5.0;
        }
    }
    EXPECT_GE(within5, 0.85 * windows) << within5 << " of " << windows;
}

TEST_F(AnalyzeEstimatorTest, TheClassicEstimatorAnswersExactlyWhatKTFourierAnswers) {
    const auto byFile = frequencies(QStringList{"--estimator", "classic"} + paths(notes));
    for (const Recording& note : notes)
        EXPECT_EQ(byFile.at(note.path), estimates(note.path, KTPitchEstimatorKind::classic))
            << note.path.toStdString();
}

TEST_F(AnalyzeEstimatorTest, TheOptionOverridesThePreference) {
    const QStringList files{notes.front().path};
    const auto precise = frequencies(files);
    const auto classic = frequencies(QStringList{"--estimator", "classic"} + files);
    ASSERT_NE(precise, classic);
    EXPECT_EQ(frequencies(QStringList{"-pitchEstimator", "classic"} + files), classic);
    EXPECT_EQ(
        frequencies(QStringList{"-pitchEstimator", "classic", "--estimator", "precise"} + files),
        precise);
}

} // namespace
