/*
 * Expands a printf-like format using arguments that carry their own kind. formatArgs scans the
 * text, gathers flags, drops length modifiers and hands each conversion with the next argument to
 * convert, which builds a fresh snprintf spec for the C type it passes. Where kind and conversion
 * do not fit, textOf supplies plain text instead.
 */
#include "framework/KTFormat.h"

#include <QString>
#include <cstdio>

namespace kt::format {

std::string fromQString(const QString& s) {
    return s.toStdString();
}

namespace {

// Text for %@ and %s, and the fallback for a mismatch. Doubles go through %g, which keeps six
// significant digits: 440.0 gives "440" and 0.1234567 gives "0.123457".
std::string textOf(const Arg& a) {
    struct V {
        std::string operator()(long long v) const { return std::to_string(v); }
        std::string operator()(unsigned long long v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%g", v);
            return buf;
        }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const void* v) const {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%p", v);
            return buf;
        }
        std::string operator()(bool v) const { return v ? "YES" : "NO"; }
    };
    return std::visit(V{}, a.value);
}

// The first snprintf only measures; the second writes. The buffer has one extra byte for the
// terminator, cut off again at the end. "%5.1f" with 3.14159 measures 5, writes into 6 bytes and
// returns "  3.1". The spec must match T, which convert sees to by choosing both together.
template <typename T> std::string printfOne(const std::string& spec, T value) {
    int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (n < 0)
        return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Formats one printf conversion; `flags` holds everything between % and the
// conversion letter without length modifiers.
std::string convert(const std::string& flags, char conv, const Arg& a) {
    const std::string spec = "%" + flags;
    switch (conv) {
    case 'd':
    case 'i':
    case 'c':
        // The format's own length modifiers are gone by now, so the one for the stored type is
        // added here: "%d" and "%ld" both become "%lld". %c takes an int, hence the cast.
        if (auto* v = std::get_if<long long>(&a.value))
            return conv == 'c' ? printfOne(spec + "c", static_cast<int>(*v))
                               : printfOne(spec + "lld", *v);
        if (auto* v = std::get_if<unsigned long long>(&a.value))
            return printfOne(spec + "lld", static_cast<long long>(*v));
        if (auto* v = std::get_if<bool>(&a.value))
            return printfOne(spec + "d", *v ? 1 : 0);
        if (auto* v = std::get_if<double>(&a.value))
            return printfOne(spec + "lld", static_cast<long long>(*v));
        break;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (auto* v = std::get_if<unsigned long long>(&a.value))
            return printfOne(spec + "ll" + conv, *v);
        // A negative number shows as its unsigned 64-bit pattern: -1 with %x prints sixteen f's.
        if (auto* v = std::get_if<long long>(&a.value))
            return printfOne(spec + "ll" + conv, static_cast<unsigned long long>(*v));
        if (auto* v = std::get_if<bool>(&a.value))
            return printfOne(spec + conv, *v ? 1u : 0u);
        break;
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'e':
    case 'E':
    case 'a':
    case 'A':
        if (auto* v = std::get_if<double>(&a.value))
            return printfOne(spec + conv, *v);
        // Whole numbers are converted, so "%.1f" with 3 gives "3.0".
        if (auto* v = std::get_if<long long>(&a.value))
            return printfOne(spec + conv, static_cast<double>(*v));
        if (auto* v = std::get_if<unsigned long long>(&a.value))
            return printfOne(spec + conv, static_cast<double>(*v));
        break;
    case 's':
        // The temporary string lives until the full expression ends, so the pointer stays valid
        // throughout printfOne. Width applies to any kind: "%5s" with 42 gives "   42".
        return printfOne(spec + "s", textOf(a).c_str());
    case 'p':
        if (auto* v = std::get_if<const void*>(&a.value))
            return printfOne(spec + "p", *v);
        break;
    case '@':
        return textOf(a);
    default:
        break;
    }
    // Reached when the argument's kind does not fit, as with "%d" and the string "abc", which
    // prints abc. Flags and width are ignored here.
    return textOf(a);
}

bool isLengthModifier(char c) {
    return c == 'l' || c == 'h' || c == 'q' || c == 'L' || c == 'z' || c == 'j' || c == 't';
}

} // namespace

std::string formatArgs(std::string_view format, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        size_t j = i + 1;
        std::string flags;
        while (j < format.size() &&
               std::string_view("-+ #0123456789.").find(format[j]) != std::string_view::npos)
            flags += format[j++];
        while (j < format.size() && isLengthModifier(format[j]))
            ++j;
        // The format ends inside a conversion: the rest is copied as it stands, so "50%" stays
        // "50%".
        if (j >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        char conv = format[j];
        // Moves to the conversion letter so that the loop's ++i goes on behind it. This has to
        // come before the two `continue` branches below, or the letter would be printed as text.
        i = j;
        if (conv == '%') {
            out += '%';
            continue;
        }
        // "%d %d" with the single argument 1 gives "1 (missing)". Surplus arguments are ignored,
        // and %% uses none up.
        if (next >= args.size()) {
            out += "(missing)";
            continue;
        }
        out += convert(flags, conv, args[next++]);
    }
    return out;
}

} // namespace kt::format
