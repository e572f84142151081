/*
 * Builds the environment and the pointer arrays for a child process: overrides come first, then
 * the inherited entries they do not replace.
 */
#include "ChildEnvironment.h"

extern char** environ;

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> env(overrides);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The key keeps its "=", so an override of HOME does not also drop a variable named
        // HOMEPAGE.
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool overridden = false;
        for (const auto& o : overrides)
            overridden = overridden || o.rfind(key, 0) == 0;
        if (!overridden)
            env.push_back(entry);
    }
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}
