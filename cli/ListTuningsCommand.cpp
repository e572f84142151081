// fretly --list-tunings: one line per tuning the tuner offers, tab-separated:
// the name, then each string's note name and frequency (lowest string
// first), then "(custom)" for a tuning the user composed. A custom tuning
// replaces an application tuning of the same name, as in the tuner.
#include "cli/KTCommandLine.h"
#include "prefs/KTTuningManager.h"

#include <cstdio>
#include <iostream>

namespace {

std::string tuningLine(const KTTuningDescription& tuning, bool custom) {
    std::string line = tuning.name;
    for (size_t i = 0; i < tuning.names.size() && i < tuning.frequencies.size(); ++i) {
        char frequency[32];
        std::snprintf(frequency, sizeof frequency, " %.2f", double(tuning.frequencies[i]));
        line += "\t" + tuning.names[i] + frequency;
    }
    if (custom)
        line += "\t(custom)";
    return line;
}

} // namespace

int KTRunListTuningsCommand(const std::vector<std::string>& arguments) {
    if (!arguments.empty()) {
        std::cerr << "fretly: --list-tunings takes no arguments; try 'fretly --help'.\n";
        return 2;
    }
    const KTTuningManager& library = KTTuningManager::sharedInstance();
    const KTTuningDescriptions custom = library.customTuningDescriptions();
    const KTTuningDescriptions all = library.allTuningDescriptions();
    if (all.empty()) {
        std::cerr << "fretly: no tunings found (looked in the data folder's Tunings and in "
                  << KTTuningManager::savedTuningsDirectory() << ").\n";
        return 1;
    }
    for (const auto& [name, tuning] : all)
        std::cout << tuningLine(tuning, custom.contains(name)) << "\n";
    return 0;
}
