#pragma once
// One reading of the terminal tuner as a line of text or of JSON Lines: where
// it came from, when, the measured frequency, and the string it was classified
// as with that string's note name and the deviation from its target, in steps
// and in whole cents (as the window shows it).
// `fretly --analyze` and `fretly --listen` both print through here.
#include <optional>
#include <string>

enum class KTReadingFormat { text, json };

struct KTReading {
    std::string source;       // the file name or the device UID
    unsigned long window = 0; // from 0
    double time = 0.0;        // seconds from the start of the file or of listening
    float frequency = 0.0f;   // Hz; 1.0 when the window has no pitch
    int string = 0;           // guitar string 0 to 5
    std::string note;         // the tuning's note name of that string
    float steps = 0.0f;       // from the string's target; positive when sharp
    // How sure the estimator was, 0 to 1; nothing without a pitch or from
    // the classic estimator.
    std::optional<double> confidence;

    // The estimator's answer for a window without a pitch.
    static constexpr float kNoPitch = 1.0f;
    bool hasPitch() const { return frequency != kNoPitch; }
};

// The deviation in whole cents, rounded as the window's readout rounds it;
// nothing for a deviation that is not finite.
std::optional<long> KTWholeCents(float steps);

// A window without a pitch prints "no pitch" in place of the frequency, the
// string, the note and the steps (text), or null for each of them (JSON).
// With the confidence shown, a text line ends in "confidence 0.93" (or "-")
// and a JSON line holds "confidence" (null when there is none).
class KTReadingPrinter {
public:
    // `sourceKey` names the source in JSON ("file", "device").
    KTReadingPrinter(KTReadingFormat format, std::string sourceKey, bool showConfidence = false)
        : format_(format), sourceKey_(std::move(sourceKey)), showConfidence_(showConfidence) {}

    // Without the line end.
    std::string line(const KTReading& reading) const;
    // Writes the line and flushes, so that a reader of a pipe sees each
    // reading as soon as it is made.
    void print(const KTReading& reading) const;

private:
    std::string textLine(const KTReading& reading) const;
    std::string jsonLine(const KTReading& reading) const;

    KTReadingFormat format_;
    std::string sourceKey_;
    bool showConfidence_;
};

// A JSON string literal. Names are bytes: what is not UTF-8 becomes U+FFFD so
// that every line stays valid JSON.
std::string KTJsonString(const std::string& s);
// The shortest text that reads back as the same value; null for NaN and
// infinity, which JSON lacks.
std::string KTJsonNumber(double value);
std::string KTJsonNumber(float value);
