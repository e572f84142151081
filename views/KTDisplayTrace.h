#pragma once
// A record of what the meter shows, for measuring it from outside: with
// FRETLY_DISPLAY_TRACE=PATH set, one JSON object per line is appended to
// PATH for every painted frame of the meter and whenever a shown value
// changes:
//   {"t": seconds since the trace began (monotonic), "needle": cents at
//    which the needle is drawn or null while it is parked, "note": the
//    target's name or null, "cents": the readout's whole cents or null,
//    "state": "in tune" | "flat" | "sharp" | "none", "string": the string
//    shown as selected (0-5) or null, "input": seconds of audio the input
//    device has delivered}
// Unset, shared() is null and nothing else happens. Main thread only.
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KTDisplayTrace {
public:
    struct Frame {
        double t = 0.0;
        std::optional<double> needle;
        QString note;
        std::optional<long> cents;
        std::string state = "none";
        std::optional<int> string;
        double input = 0.0;
    };

    // The trace of this run, opened at the first call; null when the
    // variable is unset or empty, or the file cannot be opened.
    static KTDisplayTrace* shared();
    // Appends to `path`; closed when the trace goes.
    explicit KTDisplayTrace(const std::string& path);
    ~KTDisplayTrace();
    bool isOpen() const { return file_ != nullptr; }

    // A frame of the meter was painted with the needle at `needleCents`.
    void paintedFrame(std::optional<double> needleCents);
    void setReading(const QString& note, std::optional<long> cents, const std::string& state);
    void setString(std::optional<int> string);
    // Where "input" comes from; 0 without one.
    void setInputClock(std::function<double()> clock) { inputClock_ = std::move(clock); }

    // One line of the trace, without its newline.
    static std::string format(const Frame& frame);

private:
    void write();

    std::FILE* file_ = nullptr;
    double start_ = 0.0;
    Frame frame_;
    std::function<double()> inputClock_;
};
