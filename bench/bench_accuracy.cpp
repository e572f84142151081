// Accuracy of the pitch estimators on sampled guitar notes with a measured
// truth, side by side with aubio's yin (the aubiopitch program of
// aubio-tools) as a peer, and the cost per window of each estimator.
//
// Usage: bench_accuracy [FOLDER]
// FOLDER holds manifest.csv and the WAV files it names (columns "file",
// "source" and "truth_hz"); without it, $FRETLY_GUITAR_TESTDATA.
//
// The windows: 8192 samples back to back from sample 0 of the first
// channel, those whose RMS lies within 30 dB of the file's loudest window.
// Error: cents from truth_hz. Right string: the nearest string of standard
// tuning is the truth's. Octave error: within 100 cents of a non-zero
// multiple of 1200. A window without a pitch counts against every figure
// but the octave errors.
#include "analysis/KTPitchEstimator.h"
#include "framework/KTUserDefaults.h"

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sndfile.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kWindow = KTPitchEstimator::kFourierArrayLength;
constexpr double kLoudestWindowDb = -30.0;
constexpr std::array<double, 6> kStandardStrings = {82.4069,  110.0,    146.8324,
                                                    195.9977, 246.9417, 329.6276};

int nearestString(double frequency) {
    int best = 0;
    for (int s = 1; s < int(kStandardStrings.size()); ++s)
        if (std::abs(std::log2(frequency / kStandardStrings[s])) <
            std::abs(std::log2(frequency / kStandardStrings[best])))
            best = s;
    return best;
}

struct Tally {
    int windows = 0, within5 = 0, within2 = 0, rightString = 0, octave = 0, noPitch = 0;
    std::vector<double> errors;
    double seconds = 0.0;

    void add(double estimate, double truth) {
        ++windows;
        if (!(estimate > 1.5)) { // 1.0 (the estimators) or 0 (aubio): no pitch
            ++noPitch;
            return;
        }
        const double cents = 1200.0 * std::log2(estimate / truth);
        within5 += std::abs(cents) <= 5.0;
        within2 += std::abs(cents) <= 2.0;
        rightString += nearestString(estimate) == nearestString(truth);
        const double octaves = std::round(cents / 1200.0);
        octave += octaves != 0.0 && std::abs(cents - 1200.0 * octaves) <= 100.0;
        errors.push_back(std::abs(cents));
    }
    double share(int count) const { return windows ? 100.0 * count / windows : 0.0; }
    double medianError() {
        if (errors.empty())
            return NAN;
        auto middle = errors.begin() + std::ptrdiff_t(errors.size() / 2);
        std::nth_element(errors.begin(), middle, errors.end());
        return *middle;
    }
};

struct Note {
    std::string file, source;
    double truth = 0.0;
};

std::vector<Note> readManifest(const std::string& folder) {
    std::ifstream in(folder + "/manifest.csv");
    std::string line;
    std::vector<Note> notes;
    if (!std::getline(in, line))
        return notes;
    std::vector<std::string> header;
    std::stringstream names(line);
    for (std::string name; std::getline(names, name, ',');)
        header.push_back(name);
    const auto column = [&](const char* name) {
        return std::find(header.begin(), header.end(), name) - header.begin();
    };
    const auto file = column("file"), source = column("source"), truth = column("truth_hz");
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        if (std::ptrdiff_t(fields.size()) > std::max({file, source, truth}))
            notes.push_back({fields[file], fields[source], std::atof(fields[truth].c_str())});
    }
    return notes;
}

// The first channel of the whole file.
std::vector<float> readChannel(const std::string& path, int& rate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> frames(size_t(info.frames) * info.channels);
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> channel(size_t(info.frames));
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] = frames[i * info.channels];
    rate = info.samplerate;
    return channel;
}

// The start of every window that counts.
std::vector<size_t> loudWindows(const std::vector<float>& samples) {
    std::vector<double> rms;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double squares = 0.0;
        for (size_t i = start; i < start + kWindow; ++i)
            squares += double(samples[i]) * samples[i];
        rms.push_back(std::sqrt(squares / kWindow));
    }
    const double loudest = rms.empty() ? 0.0 : *std::max_element(rms.begin(), rms.end());
    std::vector<size_t> starts;
    for (size_t w = 0; w < rms.size(); ++w)
        if (rms[w] >= loudest * std::pow(10.0, kLoudestWindowDb / 20.0))
            starts.push_back(w * kWindow);
    return starts;
}

bool haveAubio() {
    return std::system("command -v aubiopitch >/dev/null 2>&1") == 0;
}

// aubio's yin over the same back-to-back windows: one pitch per window.
std::vector<double> aubioPitches(const std::string& path) {
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "aubiopitch -p yin -B " + std::to_string(kWindow) + " -H " +
                                std::to_string(kWindow) + " " + quoted + " 2>/dev/null";
    std::vector<double> pitches;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        double time = 0.0, pitch = 0.0;
        while (std::fscanf(pipe, "%lf %lf", &time, &pitch) == 2)
            pitches.push_back(pitch);
        pclose(pipe);
    }
    return pitches;
}

void printTable(const std::vector<std::pair<std::string, Tally*>>& columns) {
    std::printf("\n%-26s", "");
    for (const auto& [name, tally] : columns)
        std::printf("%14s", name.c_str());
    const auto row = [&](const char* label, auto value) {
        std::printf("\n%-26s", label);
        for (const auto& column : columns)
            std::printf("%14s", value(*column.second).c_str());
    };
    const auto percent = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f %%", v);
        return std::string(text);
    };
    row("windows", [](Tally& t) { return std::to_string(t.windows); });
    row("within +-5 cents", [&](Tally& t) { return percent(t.share(t.within5)); });
    row("within +-2 cents", [&](Tally& t) { return percent(t.share(t.within2)); });
    row("right string", [&](Tally& t) { return percent(t.share(t.rightString)); });
    row("octave errors", [&](Tally& t) { return percent(t.share(t.octave)); });
    row("no pitch", [&](Tally& t) { return percent(t.share(t.noPitch)); });
    row("median |error| (cents)", [](Tally& t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", t.medianError());
        return std::string(text);
    });
    if (columns.front().second->seconds > 0.0)
        row("time per window (us)", [](Tally& t) {
            if (t.seconds <= 0.0)
                return std::string("-");
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", 1e6 * t.seconds / t.windows);
            return std::string(text);
        });
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    const char* env = std::getenv("FRETLY_GUITAR_TESTDATA");
    const std::string folder = argc > 1 ? argv[1] : env ? env : "";
    const std::vector<Note> notes = folder.empty() ? std::vector<Note>{} : readManifest(folder);
    if (notes.empty()) {
        std::fprintf(stderr,
                     "bench_accuracy: no guitar test data%s%s: give the folder of manifest.csv "
                     "as the argument or in FRETLY_GUITAR_TESTDATA\n",
                     folder.empty() ? "" : " in ", folder.c_str());
        return 2;
    }
    // The estimators read "logLevel" per window: keep the user's preferences out.
    QTemporaryDir settings;
    KTUserDefaults::resetStandardUserDefaults(settings.path() + "/bench.conf");

    const bool aubio = haveAubio();
    if (!aubio)
        std::fprintf(stderr, "bench_accuracy: aubiopitch not found (aubio-tools); no yin column\n");
    Tally precise, classic, yin;
    std::map<std::string, Tally> preciseBySource;
    for (const Note& note : notes) {
        int rate = 0;
        const std::string path = folder + "/" + note.file;
        const std::vector<float> samples = readChannel(path, rate);
        if (samples.empty()) {
            std::fprintf(stderr, "bench_accuracy: cannot read %s\n", path.c_str());
            return 1;
        }
        const std::vector<double> peer = aubio ? aubioPitches(path) : std::vector<double>{};
        auto precisely = KTMakePitchEstimator(KTPitchEstimatorKind::precise, float(rate));
        auto classically = KTMakePitchEstimator(KTPitchEstimatorKind::classic, float(rate));
        for (size_t start : loudWindows(samples)) {
            const float* window = samples.data() + start;
            using Clock = std::chrono::steady_clock;
            const auto t0 = Clock::now();
            const float p = precisely->frequencyFromBuffer(window, kWindow);
            const auto t1 = Clock::now();
            const float c = classically->frequencyFromBuffer(window, kWindow);
            const auto t2 = Clock::now();
            precise.seconds += std::chrono::duration<double>(t1 - t0).count();
            classic.seconds += std::chrono::duration<double>(t2 - t1).count();
            precise.add(p, note.truth);
            preciseBySource[note.source].add(p, note.truth);
            classic.add(c, note.truth);
            if (aubio) {
                const size_t index = start / kWindow;
                yin.add(index < peer.size() ? peer[index] : 0.0, note.truth);
            }
        }
    }
    std::printf("%zu notes, %d windows within %.0f dB of their file's loudest", notes.size(),
                precise.windows, -kLoudestWindowDb);
    std::vector<std::pair<std::string, Tally*>> columns{{"precise", &precise},
                                                        {"classic", &classic}};
    if (aubio)
        columns.emplace_back("aubio yin", &yin);
    printTable(columns);
    std::vector<std::pair<std::string, Tally*>> sources;
    for (auto& [source, tally] : preciseBySource)
        sources.emplace_back(source, &tally);
    std::printf("\nThe precise estimator by source:");
    printTable(sources);
    return 0;
}
