// Accuracy of the pitch estimators on sampled guitar notes with a measured
// truth, side by side with aubio's yin (the aubiopitch program of
// aubio-tools) as a peer, and the cost per window of each estimator.
//
// Usage: bench_accuracy [--no-peer] [--only TEXT] [--misses] [FOLDER]
// --no-peer: without aubio's yin; --only: the conditions whose name holds
// TEXT, without the clean table; --misses: each window of a condition that
// the precise estimator reads on a wrong string or without a pitch.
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
#include "bench/RoomConditions.h"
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

// One length for the loudness windows, both estimators and aubio's buffer and hop, so that start /
// kWindow finds the same window in each list of pitches.
constexpr unsigned kWindow = KTPitchEstimator::kFourierArrayLength;
constexpr double kLoudestWindowDb = -30.0;
// In the order of the string numbers that stringOfNote returns, low E first.
constexpr std::array<double, 6> kStandardStrings = {82.4069,  110.0,    146.8324,
                                                    195.9977, 246.9417, 329.6276};

// Compares distances in log frequency, so the border between two strings is their geometric mean:
// about 95.2 Hz between 82.4069 and 110, not the 96.2 Hz halfway in Hz. The frequency must be
// above zero; callers pass a truth or an estimate already found to be above 1.5. On a tie the
// lower string stays.
int nearestString(double frequency) {
    int best = 0;
    for (int s = 1; s < int(kStandardStrings.size()); ++s)
        if (std::abs(std::log2(frequency / kStandardStrings[s])) <
            std::abs(std::log2(frequency / kStandardStrings[best])))
            best = s;
    return best;
}

// Notes whose pitch wanders less than this over the note (the manifest's
// drift_cents) hold still.
constexpr double kStableDriftCents = 1.0;

// Running counts for one estimator over one set of windows. A window without a pitch enters
// windows and noPitch but leaves no entry in errors, so the shares count it as a failure while the
// median covers just the windows that gave a pitch.
struct Tally {
    int windows = 0, within5 = 0, within2 = 0, rightString = 0, octave = 0, noPitch = 0;
    int stableWindows = 0, stableWithin5 = 0;
    std::vector<double> errors;
    double seconds = 0.0;

    void add(double estimate, double truth, bool stable = false) {
        ++windows;
        // Counted before the early return below, so that a missing pitch on a still note lowers
        // stableShare as well.
        stableWindows += stable;
        // Written as a negated comparison so that a NaN estimate also lands here and never reaches
        // the logarithm.
        if (!(estimate > 1.5)) { // 1.0 (the estimators) or 0 (aubio): no pitch
            ++noPitch;
            return;
        }
        const double cents = 1200.0 * std::log2(estimate / truth);
        within5 += std::abs(cents) <= 5.0;
        stableWithin5 += stable && std::abs(cents) <= 5.0;
        within2 += std::abs(cents) <= 2.0;
        rightString += nearestString(estimate) == nearestString(truth);
        // Finds the nearest whole number of octaves, then asks how far the error is from it. An
        // estimate of 220 against 110 is 1200 cents off: one octave, remainder 0, counted. Three
        // times the truth is about 1902 cents: it rounds to two octaves, 498 cents away, and is
        // not counted. Zero octaves is an ordinary error, however small or large within that
        // range.
        const double octaves = std::round(cents / 1200.0);
        octave += octaves != 0.0 && std::abs(cents - 1200.0 * octaves) <= 100.0;
        errors.push_back(std::abs(cents));
    }
    double share(int count) const { return windows ? 100.0 * count / windows : 0.0; }
    // NaN when no window came from a still note, so the table does not show 0 % for something that
    // was not measured; share() gives 0 for an empty tally instead.
    double stableShare() const {
        return stableWindows ? 100.0 * stableWithin5 / stableWindows : NAN;
    }
    double medianError() {
        if (errors.empty())
            return NAN;
        // With an even count this is the upper of the two middle values: of 1, 2, 3, 4 it gives 3.
        // nth_element reorders errors in place, which is why the method is not const; nothing else
        // depends on their order.
        auto middle = errors.begin() + std::ptrdiff_t(errors.size() / 2);
        std::nth_element(errors.begin(), middle, errors.end());
        return *middle;
    }
};

// One row of the manifest. readManifest fills it by position, so the order of the members must
// match the braces there.
struct Note {
    std::string file, source, program, name;
    double truth = 0.0;
    // Cents the pitch wanders over the note; NaN when the manifest does not say.
    double drift = NAN;
    // NaN when the manifest does not say; it then fails the test for exactly 0.0 in main, and the
    // note is not used as a neighbour.
    double bend = NAN;
};

// The open string a note names (E2 ... E4), or -1.
int stringOfNote(const std::string& name) {
    // The position in this list is the string number. The name must match exactly, octave digit
    // included, so E3 gives -1.
    static const char* names[] = {"E2", "A2", "D3", "G3", "B3", "E4"};
    for (int s = 0; s < 6; ++s)
        if (name == names[s])
            return s;
    return -1;
}

// Columns are found by their header names, so their order is free. Cells are split at each comma,
// with no special meaning for quotes. A file that cannot be opened or is empty gives an empty
// list, which main reports as missing test data.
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
    // A column that is not in the header gets the index header.size(), one past the last named
    // cell; the bounds checks below turn that into an empty field.
    const auto column = [&](const char* name) {
        return std::find(header.begin(), header.end(), name) - header.begin();
    };
    const auto file = column("file"), source = column("source"), truth = column("truth_hz");
    const auto program = column("program"), name = column("note"), drift = column("drift_cents"),
               bend = column("bend_cents");
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        // Rows can be shorter than the header, because getline yields no cell after a trailing
        // comma: "a,b," gives two cells.
        const auto field = [&](std::ptrdiff_t c) {
            return c < std::ptrdiff_t(fields.size()) ? fields[size_t(c)] : std::string();
        };
        // An empty cell becomes NaN rather than 0, since a drift or bend of 0 is a real
        // measurement. Text that is not a number reads as 0.
        const auto number = [&](std::ptrdiff_t c) {
            const std::string text = field(c);
            return text.empty() ? NAN : std::atof(text.c_str());
        };
        // A row too short to reach the file, source and truth columns is dropped; the other
        // columns may be absent.
        if (std::ptrdiff_t(fields.size()) > std::max({file, source, truth}))
            notes.push_back({field(file), field(source), field(program), field(name), number(truth),
                             number(drift), number(bend)});
    }
    return notes;
}

// The first channel of the whole file.
std::vector<float> readChannel(const std::string& path, int& rate) {
    // libsndfile expects a zeroed format when it opens a file for reading, hence the braces. If
    // opening fails, the result is empty and rate keeps its old value.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    // The samples come interleaved, one per channel in each frame, so the first channel sits at
    // multiples of the channel count: frame 3 of a stereo file is at index 6.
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
    // Has one entry per whole window, so entry w starts at w * kWindow. A remainder shorter than a
    // window is left out, as in precisePitches.
    std::vector<double> rms;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double squares = 0.0;
        for (size_t i = start; i < start + kWindow; ++i)
            squares += double(samples[i]) * samples[i];
        rms.push_back(std::sqrt(squares / kWindow));
    }
    const double loudest = rms.empty() ? 0.0 : *std::max_element(rms.begin(), rms.end());
    std::vector<size_t> starts;
    // -30 dB is a factor of about 0.0316 in amplitude: with a loudest RMS of 0.2, windows from
    // about 0.0063 up are kept. In a silent file the threshold is 0 and each window passes.
    for (size_t w = 0; w < rms.size(); ++w)
        if (rms[w] >= loudest * std::pow(10.0, kLoudestWindowDb / 20.0))
            starts.push_back(w * kWindow);
    return starts;
}

// The shell's command -v exits with 0 when it finds the program on the path; its output is
// discarded.
bool haveAubio() {
    return std::system("command -v aubiopitch >/dev/null 2>&1") == 0;
}

// aubio's yin over the same back-to-back windows: one pitch per window.
std::vector<double> aubioPitches(const std::string& path) {
    // Puts the path in single quotes so that the shell takes spaces and special characters
    // literally. A quote inside closes the string, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "aubiopitch -p yin -B " + std::to_string(kWindow) + " -H " +
                                std::to_string(kWindow) + " " + quoted + " 2>/dev/null";
    std::vector<double> pitches;
    // Reads pairs of time and pitch until one does not parse, and drops the time. If the command
    // cannot run, the list stays short or empty, and the callers count the windows it lacks as
    // having no pitch.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        double time = 0.0, pitch = 0.0;
        while (std::fscanf(pipe, "%lf %lf", &time, &pitch) == 2)
            pitches.push_back(pitch);
        pclose(pipe);
    }
    return pitches;
}

// A mix as a float WAV file for aubiopitch.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    // Float samples keep peaks beyond full scale, which a mix can have, instead of clipping them
    // to an integer range.
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return true;
}

// One row per condition and estimator: the figures of the clean table.
void printConditionRow(const std::string& condition, const char* estimator, Tally& t) {
    // The widths match the heading that main prints above the conditions.
    std::printf("%-24s %-8s %6d %7.1f %% %7.1f %% %7.1f %% %6.1f %% %6.1f %% %7.2f\n",
                condition.c_str(), estimator, t.windows, t.share(t.within5), t.stableShare(),
                t.share(t.rightString), t.share(t.octave), t.share(t.noPitch), t.medianError());
}

// Prints one column per tally and one row per figure. The pointers are borrowed and must stay
// valid during the call, and columns must hold at least one entry because the first decides on the
// time row. Each row starts with its own line break, so the last one is closed at the end.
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
    row("+-5 c, notes held still", [&](Tally& t) { return percent(t.stableShare()); });
    row("right string", [&](Tally& t) { return percent(t.share(t.rightString)); });
    row("octave errors", [&](Tally& t) { return percent(t.share(t.octave)); });
    row("no pitch", [&](Tally& t) { return percent(t.share(t.noPitch)); });
    row("median |error| (cents)", [](Tally& t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", t.medianError());
        return std::string(text);
    });
    // The tallies by source carry no time, so their table has no such row. In the main table
    // aubio's column is untimed and shows a dash.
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

// A note with its audio and the starts of its loud windows. These are found once on the clean
// samples and reused for each mix, which has the same length.
struct Loaded {
    Note note;
    RoomNote room;
    std::vector<size_t> windows;
};

// Pitches of every window of `samples` back to back, from one estimator that
// sees them in order as the tuner would.
std::vector<float> precisePitches(const std::vector<float>& samples, int rate,
                                  double* seconds = nullptr) {
    // A fresh estimator per call, so no state passes from one recording to the next. It is also
    // fed the quiet windows, which keeps result i on window i and the sequence unbroken.
    auto estimator = KTMakePitchEstimator(KTPitchEstimatorKind::precise, float(rate));
    std::vector<float> pitches;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        pitches.push_back(estimator->frequencyFromBuffer(samples.data() + start, kWindow));
        if (seconds)
            *seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    return pitches;
}

} // namespace

// Loads the whole set first, then scores the clean notes unless --only is given, then each
// selected condition. Returns 2 without test data and 1 when a listed file cannot be read.
int main(int argc, char** argv) {
    bool peer = true;
    bool misses = false;
    std::string only;
    int argument = 1;
    // Options end at the first argument without a leading dash, which is taken as the folder, so
    // options must come before it. Unknown options are passed over, as is --only with nothing
    // after it.
    for (; argument < argc && argv[argument][0] == '-'; ++argument) {
        const std::string option = argv[argument];
        if (option == "--no-peer")
            peer = false;
        else if (option == "--only" && argument + 1 < argc)
            only = argv[++argument];
        else if (option == "--misses")
            misses = true;
    }
    const char* env = std::getenv("FRETLY_GUITAR_TESTDATA");
    const std::string folder = argument < argc ? argv[argument] : env ? env : "";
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
    // Must run before the first estimator is made. The temporary folder is declared in main so
    // that it outlasts them.
    KTUserDefaults::resetStandardUserDefaults(settings.path() + "/bench.conf");

    const bool aubio = peer && haveAubio();
    if (peer && !aubio)
        std::fprintf(stderr, "bench_accuracy: aubiopitch not found (aubio-tools); no yin column\n");
    std::vector<Loaded> loaded;
    for (const Note& note : notes) {
        // The rate of 0 and the empty samples are placeholders that readChannel fills just below.
        Loaded l{note, {note.file, {}, 0, stringOfNote(note.name)}, {}};
        const std::string path = folder + "/" + note.file;
        l.room.samples = readChannel(path, l.room.rate);
        // One unreadable file ends the run, so that no table is printed from part of the set.
        if (l.room.samples.empty()) {
            std::fprintf(stderr, "bench_accuracy: cannot read %s\n", path.c_str());
            return 1;
        }
        l.windows = loudWindows(l.room.samples);
        loaded.push_back(std::move(l));
    }
    // A drift of NaN makes the comparison false, so a note without a measured drift does not count
    // as still.
    const auto stable = [](const Note& note) { return std::abs(note.drift) < kStableDriftCents; };

    if (only.empty()) {
        Tally precise, classic, yin;
        std::map<std::string, Tally> preciseBySource;
        for (const Loaded& l : loaded) {
            const std::vector<float>& samples = l.room.samples;
            const std::vector<double> peerPitches =
                aubio ? aubioPitches(folder + "/" + l.note.file) : std::vector<double>{};
            const std::vector<float> pitches =
                precisePitches(samples, l.room.rate, &precise.seconds);
            // This estimator is run on the loud windows alone, so its time already fits its window
            // count and needs no scaling later.
            auto classically =
                KTMakePitchEstimator(KTPitchEstimatorKind::classic, float(l.room.rate));
            for (size_t start : l.windows) {
                const size_t index = start / kWindow;
                using Clock = std::chrono::steady_clock;
                const auto t0 = Clock::now();
                const float c = classically->frequencyFromBuffer(samples.data() + start, kWindow);
                classic.seconds += std::chrono::duration<double>(Clock::now() - t0).count();
                precise.add(pitches[index], l.note.truth, stable(l.note));
                preciseBySource[l.note.source].add(pitches[index], l.note.truth, stable(l.note));
                classic.add(c, l.note.truth, stable(l.note));
                // aubio may report fewer windows than the file holds; a missing one is entered as
                // 0, which add() counts as no pitch.
                if (aubio)
                    yin.add(index < peerPitches.size() ? peerPitches[index] : 0.0, l.note.truth,
                            stable(l.note));
            }
        }
        // Every window of each file was timed: scale to the counted ones.
        int all = 0;
        for (const Loaded& l : loaded)
            all += int(l.room.samples.size() / kWindow);
        // printTable divides by the counted windows, but the time covers the quiet ones too. With
        // 2 s for 1000 windows of which 800 count, this leaves 1.6 s, and 1.6 s / 800 is again
        // 2000 us per window.
        precise.seconds *= double(precise.windows) / std::max(all, 1);
        std::printf("%zu notes, %d windows within %.0f dB of their file's loudest", notes.size(),
                    precise.windows, -kLoudestWindowDb);
        std::vector<std::pair<std::string, Tally*>> columns{{"precise", &precise},
                                                            {"classic", &classic}};
        if (aubio)
            columns.emplace_back("aubio yin", &yin);
        printTable(columns);
        std::vector<std::pair<std::string, Tally*>> sources;
        // Bound by reference so that the pointers refer to the tallies in the map, not to copies
        // that end with the loop step.
        for (auto& [source, tally] : preciseBySource)
            sources.emplace_back(source, &tally);
        std::printf("\nThe precise estimator by source:");
        printTable(sources);
    }

    // The conditions, mixed into every note and scored on the clean note's
    // windows. Neighbours are the same program's in-tune open strings.
    std::printf("\nConditions (the same windows as the clean notes; stable: notes that drift "
                "less than %.0f cent)\n",
                kStableDriftCents);
    std::printf("%-24s %-8s %6s %9s %9s %9s %8s %8s %7s\n", "condition", "", "windows", "+-5 c",
                "stable", "string", "octave", "none", "median");
    // Holds a single mix.wav that each mix overwrites; the folder goes when main ends.
    QTemporaryDir mixes;
    for (const RoomCondition& condition : roomConditions()) {
        if (!only.empty() && condition.name.find(only) == std::string::npos)
            continue;
        Tally precise, yin;
        for (const Loaded& l : loaded) {
            const RoomNote* partner = nullptr;
            if (condition.kind == RoomCondition::Kind::neighbour) {
                const int string = partnerString(condition.partner, l.room.string);
                // The search does not stop at the first match, so the last suitable recording in
                // manifest order is used. A partner of -1 matches nothing.
                for (const Loaded& other : loaded)
                    if (string >= 0 && other.room.string == string &&
                        other.note.source == l.note.source &&
                        other.note.program == l.note.program && other.note.bend == 0.0)
                        partner = &other.room;
                // A note without a neighbour is left out of this condition, so the row can show
                // fewer windows than the others.
                if (!partner)
                    continue;
            }
            const std::vector<float> mixed = mixCondition(condition, l.room, partner);
            const std::vector<float> pitches = precisePitches(mixed, l.room.rate);
            std::vector<double> peerPitches;
            if (aubio) {
                const std::string path = mixes.path().toStdString() + "/mix.wav";
                if (writeWav(path, mixed, l.room.rate))
                    peerPitches = aubioPitches(path);
            }
            // The windows come from the clean note, so added noise or reverberation cannot change
            // which ones are scored, and the rows stay comparable.
            for (size_t start : l.windows) {
                const size_t index = start / kWindow;
                precise.add(pitches[index], l.note.truth, stable(l.note));
                if (aubio)
                    yin.add(index < peerPitches.size() ? peerPitches[index] : 0.0, l.note.truth,
                            stable(l.note));
                // Uses the same 1.5 limit as Tally::add and tests it first, so nearestString is
                // not asked about a missing pitch. The window number counts from 0 and includes
                // the quiet windows.
                if (misses && !(pitches[index] > 1.5 &&
                                nearestString(pitches[index]) == nearestString(l.note.truth)))
                    std::printf("miss %-22s %-40s window %3zu of %3zu: %8.2f Hz, truth %7.2f Hz\n",
                                condition.name.c_str(), l.note.file.c_str(), index, pitches.size(),
                                pitches[index], l.note.truth);
            }
        }
        printConditionRow(condition.name, "precise", precise);
        if (aubio)
            printConditionRow("", "yin", yin);
    }
    return 0;
}
