/*
 * Keeps one current frame of the meter's state and appends it to a file as a JSON line. The
 * setters store a changed value and write, while a painted frame writes every time, so each line
 * repeats the latest known value of every field. Time and input position are sampled at the moment
 * of writing.
 */
#include "views/KTDisplayTrace.h"

#include <chrono>
#include <cstdlib>

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string jsonString(const QString& text) {
    std::string out = "\"";
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

KTDisplayTrace* KTDisplayTrace::shared() {
    // The static initialiser runs once, so a null result is also kept and the environment is not
    // read again.
    static const std::unique_ptr<KTDisplayTrace> trace = []() -> std::unique_ptr<KTDisplayTrace> {
        const char* path = std::getenv("FRETLY_DISPLAY_TRACE");
        if (!path || !*path)
            return nullptr;
        auto opened = std::make_unique<KTDisplayTrace>(path);
        return opened->isOpen() ? std::move(opened) : nullptr;
    }();
    return trace.get();
}

KTDisplayTrace::KTDisplayTrace(const std::string& path)
    : file_(std::fopen(path.c_str(), "a")), start_(steadySeconds()) {}

KTDisplayTrace::~KTDisplayTrace() {
    if (file_)
        std::fclose(file_);
}

void KTDisplayTrace::paintedFrame(std::optional<double> needleCents) {
    frame_.needle = needleCents;
    write();
}

void KTDisplayTrace::setReading(const QString& note, std::optional<long> cents,
                                const std::string& state) {
    // Repeated readings add no line; a change in any one of the three values does.
    if (note == frame_.note && cents == frame_.cents && state == frame_.state)
        return;
    frame_.note = note;
    frame_.cents = cents;
    frame_.state = state;
    write();
}

void KTDisplayTrace::setString(std::optional<int> string) {
    if (string == frame_.string)
        return;
    frame_.string = string;
    write();
}

std::string KTDisplayTrace::format(const Frame& frame) {
    std::string line = "{\"t\": " + number(frame.t, 4);
    line += ", \"needle\": " + (frame.needle ? number(*frame.needle, 2) : std::string("null"));
    line += ", \"note\": " + (frame.note.isEmpty() ? std::string("null") : jsonString(frame.note));
    line += ", \"cents\": " + (frame.cents ? std::to_string(*frame.cents) : std::string("null"));
    // The state goes in without escaping, so callers must pass text free of quotes, backslashes
    // and control characters.
    line += ", \"state\": \"" + frame.state + "\"";
    line += ", \"string\": " + (frame.string ? std::to_string(*frame.string) : std::string("null"));
    line += ", \"input\": " + number(frame.input, 4) + "}";
    return line;
}

void KTDisplayTrace::write() {
    if (!file_)
        return;
    frame_.t = steadySeconds() - start_;
    frame_.input = inputClock_ ? inputClock_() : 0.0;
    const std::string line = format(frame_) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushing after each line lets another process follow the file while the meter runs.
    std::fflush(file_);
}
