/*
 * Builds each output line from one reading, as tab-separated text or as a JSON object, with
 * print() adding the line end. Both formats ask hasPitch() before they use the measured values and
 * share KTWholeCents(), so their cents agree. Strings reach the JSON through a UTF-8 check and an
 * escaper, and numbers through a formatter that turns non-finite values into null.
 */
#include "cli/KTReadingFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Meant for one short number with its label: a result longer than 63 characters is cut off, not
// written past the buffer.
template <typename Value> std::string printfString(const char* format, Value value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t utf8SequenceLength(const std::string& s, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned min = 0, code = 0;
    // `min` is the smallest code point that needs this length. Leads 0xC0 and 0xC1 could only
    // start overlong forms, and those above 0xF4 would pass U+10FFFF, so they keep length 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, min = 0x80, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, min = 0x800, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, min = 0x10000, code = lead & 0x07;
    // Must come before the loop, which reads the following bytes without checking the end.
    if (length == 0 || i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Catches what the lead byte alone can't show: E0 80 80 decodes to 0, below 0x800, and ED A0
    // 80 to the surrogate 0xD800.
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string escapedAscii(unsigned char c) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    default:
        return c < 0x20 ? printfString("\\u%04x", unsigned(c)) : std::string(1, char(c));
    }
}

// Stays a template so that a float is shortened as a float: 0.1f gives 0.1, whereas widening it to
// double first would give 0.10000000149011612.
template <typename Number> std::string shortestNumber(Number value) {
    if (!std::isfinite(value))
        return "null";
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace

std::string KTJsonString(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += escapedAscii(c);
            ++i;
            continue;
        }
        const size_t length = utf8SequenceLength(s, i);
        out += length ? s.substr(i, length) : "\\ufffd";
        i += length ? length : 1;
    }
    return out + "\"";
}

std::optional<long> KTWholeCents(float steps) {
    if (!std::isfinite(steps))
        return std::nullopt;
    // Halves round away from zero: 0.125 steps is 12.5 and gives 13 cents, -0.125 gives -13.
    return std::lround(double(steps) * 100.0);
}

std::string KTJsonNumber(double value) {
    return shortestNumber(value);
}

std::string KTJsonNumber(float value) {
    return shortestNumber(value);
}

std::string KTReadingPrinter::line(const KTReading& reading) const {
    return format_ == KTReadingFormat::json ? jsonLine(reading) : textLine(reading);
}

void KTReadingPrinter::print(const KTReading& reading) const {
    const std::string text = line(reading) + "\n";
    // Writes by length, so a zero byte in a source name doesn't end the line early.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string KTReadingPrinter::textLine(const KTReading& r) const {
    const std::string start =
        r.source + "\t" + std::to_string(r.window) + "\t" + printfString("%.3f s", r.time) + "\t";
    const std::string confidence = !showConfidence_ ? std::string()
                                   : r.hasPitch() && r.confidence
                                       ? printfString("\tconfidence %.2f", *r.confidence)
                                       : std::string("\tconfidence -");
    if (!r.hasPitch())
        return start + "no pitch" + confidence;
    // A deviation that rounds to zero reads "+0.00", as its cents read "+0".
    const double steps = std::round(double(r.steps) * 100.0) / 100.0;
    // Rounding -0.004 steps leaves negative zero, which would print as "-0.00"; it compares equal
    // to 0.0 and is replaced by positive zero here.
    return start + printfString("%.2f Hz", r.frequency) + "\tstring " + std::to_string(r.string) +
           "\t" + r.note + "\t" + printfString("%+.2f steps", steps == 0.0 ? 0.0 : steps) + "\t" +
           (KTWholeCents(r.steps) ? printfString("%+ld cents", *KTWholeCents(r.steps))
                                  : std::string("- cents")) +
           confidence;
}

// Without a pitch the keys stay and only their values become null, so a reader finds the same
// fields in each line of a run. Steps and cents can also be null with a pitch, when the deviation
// is not finite.
std::string KTReadingPrinter::jsonLine(const KTReading& r) const {
    const bool pitch = r.hasPitch();
    return "{" + KTJsonString(sourceKey_) + ":" + KTJsonString(r.source) +
           ",\"window\":" + std::to_string(r.window) + ",\"time\":" + KTJsonNumber(r.time) +
           ",\"frequency\":" + (pitch ? KTJsonNumber(r.frequency) : "null") +
           ",\"string\":" + (pitch ? std::to_string(r.string) : "null") +
           ",\"note\":" + (pitch ? KTJsonString(r.note) : "null") +
           ",\"steps\":" + (pitch ? KTJsonNumber(r.steps) : "null") + ",\"cents\":" +
           (pitch && KTWholeCents(r.steps) ? std::to_string(*KTWholeCents(r.steps)) : "null") +
           (showConfidence_ ? ",\"confidence\":" +
                                  (pitch && r.confidence ? KTJsonNumber(*r.confidence) : "null")
                            : std::string()) +
           "}";
}
