// fretly --analyze [--json] [--tuning NAME] [--estimator precise|classic]
// FILE...: the pitch of each 8192-sample window of audio files and the
// string it is classified as, without a display or a sound server.
#include "analysis/KTPitchEstimator.h"
#include "audio/KTAudioFileDevice.h"
#include "cli/KTCommandLine.h"
#include "cli/KTCommandLineTuning.h"
#include "cli/KTReadingFormat.h"
#include "framework/KTException.h"
#include "prefs/KTPreferencesManager.h"
#include "tuning/tones/KTToneClassifier.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned kWindowLength = KTPitchEstimator::kFourierArrayLength;

// The two empty optionals outlive parsing, so KTRunAnalyzeCommand can still tell an option that
// was not given from one that was, and looks up the stored value only then.
struct KTAnalyzeOptions {
    KTReadingFormat format = KTReadingFormat::text;
    std::optional<std::string> tuningName;         // none: the stored one
    std::optional<KTPitchEstimatorKind> estimator; // none: the stored one
    std::vector<std::string> files;
};

// Returns false in every case, so that a caller can report and fail in one return statement. The
// reason is taken by value because it is rewritten to fit on one line: "No such file.\n" ends up
// as "No such file".
bool reportFailure(const std::string& path, std::string reason) {
    for (char& c : reason)
        if (c == '\n' || c == '\r')
            c = ' ';
    // Runs after the line breaks became spaces; a final newline would otherwise shield the full
    // stop before it from being stripped.
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    std::fprintf(stderr, "fretly: cannot analyse '%s': %s\n", path.c_str(), reason.c_str());
    return false;
}

// Lets the unique_ptr close the file on each early return of analyzeFile. A unique_ptr does not
// call its deleter for null, so a failed open closes nothing.
struct SoundFileClose {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileClose>;

// Fills `window` with the first channel of the next kWindowLength frames;
// false when fewer are left.
bool readWindow(SNDFILE* file, int channels, std::vector<float>& frames,
                std::vector<float>& window) {
    sf_count_t read = 0;
    // sf_readf_float counts in frames, not samples, and may return fewer than asked for, so the
    // loop goes on from where the last read ended. With stereo and 5000 frames read, the next 3192
    // frames land at index 10000.
    while (read < kWindowLength) {
        const sf_count_t n =
            sf_readf_float(file, frames.data() + read * channels, kWindowLength - read);
        // The end of the file and a read error both come here, and a partly filled window is
        // dropped. analyzeFile tells the two apart with sf_error.
        if (n <= 0)
            return false;
        read += n;
    }
    // The frames are interleaved, so the first channel is every channels-th value: in stereo,
    // window[3] is frames[6].
    for (unsigned i = 0; i < kWindowLength; ++i)
        window[i] = frames[size_t(i) * channels];
    return true;
}

// The window's pitch and the string the tuner would take it for.
KTReading classify(const KTCommandLineTuning& tuning, const std::string& path, unsigned window,
                   double time, float frequency, std::optional<double> confidence) {
    // The string comes first because both its name and the deviation below are looked up by it.
    const int string = KTToneClassifier::autoNote(tuning.tones(), frequency);
    return {path,
            window,
            time,
            frequency,
            string,
            tuning.noteName(string),
            KTToneClassifier::autoDifference(tuning.tones(), frequency, string),
            confidence};
}

// Prints every whole window of the file; false (after one line on stderr)
// when the file cannot be read or analysed.
bool analyzeFile(const std::string& path, const KTCommandLineTuning& tuning,
                 KTPitchEstimatorKind estimator, const KTReadingPrinter& printer) {
    // A pipe is read as it comes (process substitution, a FIFO): only the
    // input device, which plays a file in a loop, refuses what is no file.
    SF_INFO info{};
    // libsndfile expects the format field to be 0 when it opens a file for reading, hence the
    // zeroed info.
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    // Without a handle the error can only be asked for with a null pointer; the later failures ask
    // the open file itself.
    if (!file)
        return reportFailure(path, sf_strerror(nullptr));
    // An empty text means that the rate is accepted. This comes before the estimator, which is
    // built for that rate.
    if (std::string why = KTAudioFileSampleRateRefusal(info.samplerate); !why.empty())
        return reportFailure(path, why);
    // Each file gets its own estimator because the sample rate is fixed at construction. A refusal
    // by the constructor is turned into an ordinary failure of this file, so the files after it
    // are still analysed.
    std::unique_ptr<KTPitchEstimator> fourier;
    try {
        fourier = KTMakePitchEstimator(estimator, static_cast<float>(info.samplerate));
    } catch (const KTInternalInconsistencyException& e) {
        return reportFailure(path, "no analysis at " + std::to_string(info.samplerate) + " Hz (" +
                                       e.description() + ")");
    }
    // Holds a window of all channels, 16384 floats for stereo; both buffers are reused from window
    // to window.
    std::vector<float> frames(size_t(kWindowLength) * info.channels), window(kWindowLength);
    unsigned index = 0;
    for (; readWindow(file.get(), info.channels, frames, window); ++index) {
        // The start of the window in seconds. Windows do not overlap: at 44100 Hz the one with
        // index 2 starts at 16384 / 44100, about 0.372 s. The cast to double comes first so that
        // the division keeps its fraction.
        const double time = double(index) * kWindowLength / info.samplerate;
        const float frequency = fourier->frequencyFromBuffer(window.data(), kWindowLength);
        printer.print(classify(tuning, path, index, time, frequency, fourier->confidence()));
    }
    // Must come before the test for no windows, or a read error in the first window would be
    // reported as a file that is too short. Windows printed before the error stay printed, but the
    // file counts as failed.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return reportFailure(path, sf_strerror(file.get()));
    // A file of 8191 frames ends here. In a longer one the rest is left out silently: 20000 frames
    // give two windows and 3616 unused frames.
    if (index == 0)
        return reportFailure(path, "shorter than one window of " + std::to_string(kWindowLength) +
                                       " samples, so there is nothing to analyse");
    return true;
}

// The nullopt_t result converts to any optional, so parseOptions can return the call directly.
std::nullopt_t usageError(const std::string& problem) {
    std::fprintf(stderr, "fretly: %s; try 'fretly --help'.\n", problem.c_str());
    return std::nullopt;
}

std::optional<KTAnalyzeOptions> parseOptions(const std::vector<std::string>& arguments) {
    KTAnalyzeOptions options;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" counts as a file, which libsndfile opens as standard input. The rfind from
        // position 0 only tests the first character, so an empty argument is a file name too.
        if (optionsEnded || argument == "-" || argument.rfind('-', 0) != 0) {
            options.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            options.format = KTReadingFormat::json;
        } else if (argument == "--tuning") {
            if (i + 1 == arguments.size())
                return usageError("--tuning needs the name of a tuning");
            options.tuningName = arguments[++i];
        } else if (argument == "--estimator") {
            // A missing value and an unknown name both end up as nullopt and share one message;
            // the index moves on only when there is a value to take.
            options.estimator =
                i + 1 < arguments.size() ? KTPitchEstimatorKindNamed(arguments[++i]) : std::nullopt;
            if (!options.estimator)
                return usageError("--estimator needs precise or classic");
        } else {
            return usageError("--analyze takes no option '" + argument + "'");
        }
    }
    if (options.files.empty())
        return usageError("--analyze needs an audio file");
    return options;
}

} // namespace

// The exit status is 2 for wrong usage, 1 when the tuning cannot be had or a file failed, and 0
// when every file was analysed.
int KTRunAnalyzeCommand(const std::vector<std::string>& arguments) {
    const std::optional<KTAnalyzeOptions> options = parseOptions(arguments);
    if (!options)
        return 2;
    KTPreferencesManager::registerStandardDefaults();
    const auto tuning = KTCommandLineTuning::named(options->tuningName);
    if (!tuning)
        return 1;
    const KTPitchEstimatorKind estimator =
        options->estimator.value_or(KTPreferencesManager::sharedInstance().pitchEstimator());
    const KTReadingPrinter printer(options->format, "file",
                                   options->format == KTReadingFormat::json);
    bool allRead = true;
    // analyzeFile stands on the left of && so that it runs even after an earlier file has failed;
    // the other way round, the first failure would skip all files after it.
    for (const std::string& path : options->files)
        allRead = analyzeFile(path, *tuning, estimator, printer) && allRead;
    return allRead ? 0 : 1;
}
