#include "cli/KTCommandLine.h"

#include <cstdio>
#include <iostream>

namespace {

struct Mode {
    const char* option;
    const char* usage;
    int (*run)(const std::vector<std::string>&);
};

const Mode kModes[] = {
    {"--analyze",
     "--analyze [--json] [--tuning NAME] [--estimator E] FILE...\n"
     "      the pitch of each 8192-sample window of audio files, its string, note\n"
     "      and deviation in steps and cents (with --json also the estimator's\n"
     "      confidence, 0 to 1)",
     KTRunAnalyzeCommand},
    {"--list-tunings", "--list-tunings  list the preset and custom tunings",
     KTRunListTuningsCommand},
    {"--list-devices", "--list-devices  describe every input device", KTRunListDevicesCommand},
    {"--listen",
     "--listen [--count N] [--device UID] [--tuning NAME] [--string N] [--estimator E]\n"
     "         [--json] [--verbose]\n"
     "      tune in the terminal: one line per reading; in manual mode\n"
     "      (-isInAutoMode NO) against string N (0-5, default 0); --verbose\n"
     "      and --json add the estimator's confidence",
     KTRunListenCommand},
};

void printHelp() {
    std::cout << "Usage: fretly [OPTION]... [-KEY VALUE]...\n"
                 "A guitar tuner. Without a mode it opens the tuner window.\n\n"
                 "Modes:\n";
    for (const Mode& m : kModes)
        std::cout << "  fretly " << m.usage << "\n";
    std::cout << "  fretly --help  show this help\n\n"
                 "Tuning (--analyze and --listen):\n"
                 "  --tuning NAME      a tuning of --list-tunings instead of the stored one\n"
                 "  --estimator E      precise (the default) or classic, instead of the\n"
                 "                     stored -pitchEstimator\n\n"
                 "Input (window and --listen):\n"
                 "  --demo             use the built-in demo guitar instead of a sound card\n"
                 "  --input-file FILE  play an audio file in real time as the input device\n\n"
                 "Preferences can be overridden for one run, e.g. -logLevel 9 -debug YES,\n"
                 "-pitchEstimator classic or -referencePitch 442 (A4 in Hz, 415 to 466).\n";
}

} // namespace

std::optional<int> KTRunCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return std::nullopt;
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        printHelp();
        return 0;
    }
    for (const Mode& m : kModes)
        if (first == m.option)
            return m.run({arguments.begin() + 1, arguments.end()});
    std::cerr << "fretly: unknown option '" << first << "'; try 'fretly --help'.\n";
    return 2;
}
