#pragma once
// Readable, stable names for the cases of parameterised tests, so that one
// case can be run with `ctest -R NAME`. GoogleTest allows only letters,
// digits and underscores in them.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

// Letters and digits stay; a minus before a digit reads "Minus"; every run
// of other characters (option dashes, dots, spaces) becomes one "_".
inline std::string testNamePart(std::string_view text) {
    std::string name;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c))
            name += char(c);
        else if (c == '-' && i + 1 < text.size() && std::isdigit((unsigned char)text[i + 1]))
            name += "Minus";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

// A number as %g writes it: -0.15 reads "Minus0_15", infinity "inf".
inline std::string testNamePart(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    if (text[0] == '-' && !std::isdigit((unsigned char)text[1]))
        return std::string("Minus") + testNamePart(text + 1);
    return testNamePart(std::string_view(text));
}
