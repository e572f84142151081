// fretly --analyze [--json] FILE...: the pitch of each 8192-sample window of
// audio files, without a display or a sound server.
#include "KTCommandLine.h"
#include "KTException.h"
#include "KTFourier.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned kWindowLength = KTFourier::kFourierArrayLength;

// What one window of a file gives. Further per-window fields (the automatic
// string, its note name, the deviation in steps) go here and into
// formatWindowResult.
struct KTAnalyzeWindowResult {
    std::string file;
    unsigned window = 0;
    double time = 0.0;     // start of the window, seconds from the start of the file
    float frequency = 0.0; // Hz; 1.0 when the window has no pitch
};

enum class KTAnalyzeFormat { text, json };

struct KTAnalyzeOptions {
    KTAnalyzeFormat format = KTAnalyzeFormat::text;
    std::vector<std::string> files;
};

template <typename Value> std::string printfString(const char* format, Value value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t utf8SequenceLength(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned min = 0, code = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, min = 0x80, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, min = 0x800, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, min = 0x10000, code = lead & 0x07;
    if (length == 0 || i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

// A JSON string literal. File names are bytes: what is not UTF-8 becomes
// U+FFFD so that every line stays valid JSON.
std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t length = utf8SequenceLength(s, i);
            out += length ? s.substr(i, length) : "\\ufffd";
            i += length ? length : 1;
            continue;
        }
        if (c == '"' || c == '\\')
            out += {'\\', static_cast<char>(c)};
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20)
            out += printfString("\\u%04x", unsigned(c));
        else
            out += static_cast<char>(c);
        ++i;
    }
    return out + "\"";
}

// The shortest text that reads back as the same value. JSON has no NaN or
// infinity (a window of infinite samples gives NaN).
template <typename Number> std::string jsonNumber(Number value) {
    if (!std::isfinite(value))
        return "null";
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string formatWindowResult(const KTAnalyzeWindowResult& r, KTAnalyzeFormat format) {
    if (format == KTAnalyzeFormat::json)
        return "{\"file\":" + jsonString(r.file) + ",\"window\":" + std::to_string(r.window) +
               ",\"time\":" + jsonNumber(r.time) + ",\"frequency\":" + jsonNumber(r.frequency) +
               "}";
    return r.file + "\t" + std::to_string(r.window) + "\t" + printfString("%.3f s", r.time) + "\t" +
           printfString("%.2f Hz", r.frequency);
}

// Written and flushed at once, so that a reader of a pipe sees each window
// as soon as it is analysed.
void printWindowResult(const KTAnalyzeWindowResult& result, KTAnalyzeFormat format) {
    const std::string line = formatWindowResult(result, format) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

bool reportFailure(const std::string& path, std::string reason) {
    for (char& c : reason)
        if (c == '\n' || c == '\r')
            c = ' ';
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    std::fprintf(stderr, "fretly: cannot analyse '%s': %s\n", path.c_str(), reason.c_str());
    return false;
}

struct SoundFileClose {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileClose>;

// Fills `window` with the first channel of the next kWindowLength frames;
// false when fewer are left.
bool readWindow(SNDFILE* file, int channels, std::vector<float>& frames,
                std::vector<float>& window) {
    sf_count_t read = 0;
    while (read < kWindowLength) {
        const sf_count_t n =
            sf_readf_float(file, frames.data() + read * channels, kWindowLength - read);
        if (n <= 0)
            return false;
        read += n;
    }
    for (unsigned i = 0; i < kWindowLength; ++i)
        window[i] = frames[size_t(i) * channels];
    return true;
}

// Prints every whole window of the file; false (after one line on stderr)
// when the file cannot be read or analysed.
bool analyzeFile(const std::string& path, KTAnalyzeFormat format) {
    SF_INFO info{};
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        return reportFailure(path, sf_strerror(nullptr));
    std::unique_ptr<KTFourier> fourier;
    try {
        fourier = std::make_unique<KTFourier>(static_cast<float>(info.samplerate));
    } catch (const KTInternalInconsistencyException& e) {
        return reportFailure(path, "no analysis at " + std::to_string(info.samplerate) + " Hz (" +
                                       e.description() + ")");
    }
    std::vector<float> frames(size_t(kWindowLength) * info.channels), window(kWindowLength);
    for (unsigned index = 0; readWindow(file.get(), info.channels, frames, window); ++index) {
        const double time = double(index) * kWindowLength / info.samplerate;
        printWindowResult(
            {path, index, time, fourier->frequencyFromBuffer(window.data(), kWindowLength)},
            format);
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return reportFailure(path, sf_strerror(file.get()));
    return true;
}

std::optional<KTAnalyzeOptions> parseOptions(const std::vector<std::string>& arguments) {
    KTAnalyzeOptions options;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument == "-" || argument.rfind('-', 0) != 0) {
            options.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            options.format = KTAnalyzeFormat::json;
        } else {
            std::fprintf(stderr, "fretly --analyze: unknown option '%s'; try 'fretly --help'.\n",
                         argument.c_str());
            return std::nullopt;
        }
    }
    if (options.files.empty()) {
        std::fprintf(stderr, "fretly --analyze: no audio file given; try 'fretly --help'.\n");
        return std::nullopt;
    }
    return options;
}

} // namespace

int KTRunAnalyzeCommand(const std::vector<std::string>& arguments) {
    const std::optional<KTAnalyzeOptions> options = parseOptions(arguments);
    if (!options)
        return 2;
    bool allRead = true;
    for (const std::string& path : options->files)
        allRead = analyzeFile(path, options->format) && allRead;
    return allRead ? 0 : 1;
}
