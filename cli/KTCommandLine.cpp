/*
 * Decides from the arguments what a run does: print the help or the version, hand over to a
 * terminal mode, or refuse. A first pass looks for the mode at any position, stepping over the
 * values of known options, and the mode's function then parses the remaining arguments itself.
 * Only when no mode was found does a second pass look for the argument to name in the refusal. The
 * result is an exit status; it is empty only for an empty argument list, which leaves the decision
 * to the caller.
 */
#include "cli/KTCommandLine.h"

#include "framework/KTBundle.h"
#include "prefs/KTPreferencesManager.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

// One row serves both the search for a mode and the help text. The usage is printed after "
// fretly ", so its further lines must bring their own indentation.
struct Mode {
    const char* option;
    const char* usage;
    int (*run)(const std::vector<std::string>&);
};

const Mode kModes[] = {
    {"--analyze",
     "--analyze [--json] [--tuning NAME] [--estimator E] [--] FILE...\n"
     "      the pitch of each 8192-sample window of audio files, its string, note\n"
     "      and deviation in steps and cents (with --json also the estimator's\n"
     "      confidence, 0 to 1)",
     KTRunAnalyzeCommand},
    {"--list-tunings", "--list-tunings  list the preset and custom tunings",
     KTRunListTuningsCommand},
    {"--list-devices", "--list-devices  describe every input device", KTRunListDevicesCommand},
    {"--listen",
     "--listen [--count N] [--device UID] [--tuning NAME] [--string N]\n"
     "         [--estimator E] [--json] [--verbose]\n"
     "         [--demo | --input-file FILE [--loop]]\n"
     "      tune in the terminal: one line per reading; in manual mode\n"
     "      (-isInAutoMode NO) against string N (0-5, default 0); --verbose\n"
     "      and --json add the estimator's confidence",
     KTRunListenCommand},
};

// The options of the modes, each with the mode it belongs to and whether a
// value follows it: a value is never taken for a mode, and an option given
// without its mode is named in the refusal.
struct ModeOption {
    std::string_view option;
    // Both the wording of the refusal and, when it equals kInputOptions, the mark of an option
    // that the window takes as well.
    std::string_view modes;
    // Must agree with what the mode's own parser does. If it were false for --tuning, the name in
    // "--tuning --listen" would be taken for a mode.
    bool takesValue;
};

// Shared by the table and the comparison in KTRunCommandLine, so the wording can change without
// breaking the test.
constexpr std::string_view kInputOptions = "--listen or the window";

constexpr ModeOption kModeOptions[] = {
    {"--json", "--analyze or --listen", false},
    {"--verbose", "--listen", false},
    {"--tuning", "--analyze or --listen", true},
    {"--estimator", "--analyze or --listen", true},
    {"--count", "--listen", true},
    {"--device", "--listen", true},
    {"--string", "--listen", true},
    {"--loop", kInputOptions, false},
    {"--demo", kInputOptions, false},
    {"--input-file", kInputOptions, true},
};

// Matches the whole argument and returns a pointer into the static table, or null for everything
// else, mode names included.
const ModeOption* modeOption(std::string_view argument) {
    for (const ModeOption& o : kModeOptions)
        if (o.option == argument)
            return &o;
    return nullptr;
}

// The modes come from kModes, but the options below are written out by hand: a new option needs
// its text here as well as a row in kModeOptions.
void printHelp() {
    std::cout << "Usage: fretly [OPTION]... [-KEY VALUE]...\n"
                 "A guitar tuner. Without a mode it opens the tuner window.\n\n"
                 "Modes:\n";
    for (const Mode& m : kModes)
        std::cout << "  fretly " << m.usage << "\n";
    std::cout << "  fretly --help      show this help\n"
                 "  fretly --version   show the version\n\n"
                 "Tuning (--analyze and --listen):\n"
                 "  --tuning NAME      a tuning of --list-tunings instead of the stored one;\n"
                 "                     any unique part of a name will do, in any case\n"
                 "  --estimator E      precise (the default) or classic, instead of the\n"
                 "                     stored -pitchEstimator\n"
                 "  --json             one JSON object per reading\n"
                 "  --                 what follows are file names, even when they begin\n"
                 "                     with '-'\n\n"
                 "Input (window and --listen):\n"
                 "  --demo             use the built-in demo guitar instead of a sound card\n"
                 "  --input-file FILE  play an audio file in real time as the input device;\n"
                 "                     --listen ends at its end\n"
                 "  --loop             with --input-file: start the file over at its end\n"
                 "  --device UID       (--listen) a device of --list-devices\n"
                 "  --count N          (--listen) end after N readings\n"
                 "  --string N         (--listen, manual mode) the string 0 to 5\n\n"
                 "Options may come in any order. Preferences can be overridden for one run,\n"
                 "e.g. -logLevel 9 -debug YES, -pitchEstimator classic or -referencePitch 442\n"
                 "(A4 in Hz, 415 to 466).\n";
}

void refuse(const std::string& problem) {
    std::cerr << "fretly: " << problem << "; try 'fretly --help'.\n";
}

} // namespace

std::optional<int> KTRunCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return std::nullopt;
    // Preferences refused on the command line are said as every other refusal is.
    KTPreferencesManager::setRefusalReporter(
        [](const std::string& refusal) { std::cerr << "fretly: " << refusal << "\n"; });
    const Mode* mode = nullptr;
    size_t modeIndex = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // What follows are file names, so a file called --listen or --help is left alone. The "--"
        // itself stays in the list for the mode's parser, which needs it too.
        if (a == "--")
            break;
        // Takes effect as soon as it is reached, even after a mode: "--listen --help" prints the
        // help. As the value of an option it is skipped: "--tuning --help" does not.
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        }
        if (a == "--version") {
            std::cout << "fretly "
                      << KTBundle::mainBundle().objectForInfoDictionaryKey(
                             "CFBundleShortVersionString")
                      << "\n";
            return 0;
        }
        if (const ModeOption* o = modeOption(a)) {
            // The loop adds its own step, so in "--count 10 --listen" the index goes from 0 to 2.
            // When the value is missing at the end, the loop simply ends, and the complaint is
            // left to the mode.
            i += o->takesValue ? 1 : 0;
            continue;
        }
        const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                        [&](const Mode& m) { return a == m.option; });
        // File names and unknown options are passed over here, since only the mode knows which of
        // them it accepts.
        if (found == std::end(kModes))
            continue;
        // The same mode given twice is refused as well.
        if (mode) {
            refuse(std::string(mode->option) + " and " + a + " are two modes; give one");
            return 2;
        }
        mode = found;
        modeIndex = i;
    }
    if (mode) {
        std::vector<std::string> rest = arguments;
        // Only the mode is removed, so options before it count as much as those after it: "--json
        // --analyze a.wav" becomes "--json a.wav".
        rest.erase(rest.begin() + long(modeIndex));
        return mode->run(rest);
    }
    // The first argument that the window does not take names the problem.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const ModeOption* o = modeOption(a);
        // Input options are not the problem, so they are passed over together with their values.
        // In "--demo --count 5" the refusal names --count and says that it goes with --listen.
        if (o && o->modes == kInputOptions) {
            i += o->takesValue ? 1 : 0;
            continue;
        }
        refuse(o ? "'" + a + "' goes with " + std::string(o->modes) : "unknown option '" + a + "'");
        return 2;
    }
    // Reached only when the loop passed over every argument. front() is valid because an empty
    // list has already returned at the top.
    refuse("unknown option '" + arguments.front() + "'");
    return 2;
}
