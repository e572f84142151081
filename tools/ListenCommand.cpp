// fretly --listen [--count N] [--device UID] [--json]: captures windows from
// an input device and prints the frequency of each as it is read. Needs no
// display; Ctrl-C ends it after the window in progress.
#include "KTAudioBackend.h"
#include "KTAudioDevice.h"
#include "KTAudioDeviceReader.h"
#include "KTCommandLine.h"
#include "KTUserDefaults.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

namespace {

struct ListenOptions {
    std::optional<unsigned long> count; // none: until interrupted
    std::string deviceUID;
    bool json = false;
};

// Set by the signal handler and polled by listen() between windows. A volatile sig_atomic_t is
// what a handler may portably write, so the handler does nothing else.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

std::optional<ListenOptions> parse(const std::vector<std::string>& arguments) {
    ListenOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // An option that needs a value but comes last fails this test and ends in the "unexpected"
        // branch.
        const bool hasValue = i + 1 < arguments.size();
        if (a == "--json") {
            options.json = true;
        } else if (a == "--count" && hasValue) {
            const std::string& n = arguments[++i];
            unsigned long count = 0;
            const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), count);
            // Parsing must consume the whole text: "12x" stops at the x and is refused, as are
            // "-1", an empty value, zero and a number too large for unsigned long.
            if (error != std::errc() || end != n.data() + n.size() || count == 0) {
                std::cerr << "fretly: --count needs a positive number, not '" << n << "'\n";
                return std::nullopt;
            }
            options.count = count;
        } else if (a == "--device" && hasValue) {
            options.deviceUID = arguments[++i];
        } else {
            std::cerr << "fretly: unexpected '" << a << "' for --listen; try 'fretly --help'.\n";
            return std::nullopt;
        }
    }
    return options;
}

// The given device, else the stored choice, else the default input.
std::shared_ptr<KTAudioDevice> chooseDevice(const ListenOptions& options) {
    // A UID given on the command line has no fallback: if the lookup yields nothing, the caller
    // reports it. A stored UID that finds no device falls through to the default input instead.
    if (!options.deviceUID.empty())
        return KTAudioDevice::deviceWithUID(options.deviceUID);
    const std::string stored = KTUserDefaults::standardUserDefaults().stringForKey("deviceUID");
    if (!stored.empty())
        if (auto device = KTAudioDevice::deviceWithUID(stored))
            return device;
    return KTAudioDevice::defaultInputDevice();
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The escape takes six characters and a terminating null, so eight bytes suffice. The
            // cast in the test above keeps bytes from 0x80 up, negative where char is signed, out
            // of this branch; they are copied unchanged.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void printReading(const ListenOptions& options, const std::string& uid, unsigned long window,
                  double time, float frequency) {
    // Nine significant digits let a float be read back exactly from the JSON, while the text form
    // rounds to hundredths.
    if (options.json)
        std::printf("{\"device\":%s,\"window\":%lu,\"time\":%.3f,\"frequency\":%.9g}\n",
                    jsonString(uid).c_str(), window, time, frequency);
    else
        std::printf("%s\t%lu\t%.3f s\t%.2f Hz\n", uid.c_str(), window, time, frequency);
    // Without the flush, output to a pipe would sit in the buffer instead of arriving window by
    // window.
    std::fflush(stdout);
}

int listen(const ListenOptions& options, const std::shared_ptr<KTAudioDevice>& device) {
    std::unique_ptr<KTAudioDeviceReader> reader;
    try {
        reader = std::make_unique<KTAudioDeviceReader>(device);
    } catch (const std::exception& e) {
        std::cerr << "fretly: cannot analyse this device: " << e.what() << "\n";
        return 1;
    }
    const std::string uid = device->deviceUID().value_or("");
    const auto start = std::chrono::steady_clock::now();
    // Windows count from 0, so a count of 3 prints 0, 1 and 2. Without a count only an interrupt
    // or a failed read ends the loop, the first with status 0 and the second with 1.
    for (unsigned long window = 0; !options.count || window < *options.count; ++window) {
        if (interrupted)
            break;
        // Taken before the read, so the printed time is when the reading of the window began, not
        // when its result was ready.
        const double time =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!reader->readSamples()) {
            std::cerr << "fretly: the input device "
                      << (device->deviceIsStillAvailable() ? "cannot be started" : "went away")
                      << "\n";
            return 1;
        }
        printReading(options, uid, window, time, reader->frequency());
    }
    return 0;
}

} // namespace

int KTRunListenCommand(const std::vector<std::string>& arguments) {
    // The session gets a modifiable copy, and parse() works on that same copy afterwards. The
    // session stays alive until this function returns, so it outlasts the device lookup and all
    // reading.
    std::vector<std::string> rest = arguments;
    const KTAudioBackendSession backend(rest);
    if (!backend.message().empty())
        std::cerr << "fretly: " << backend.message() << "\n";
    if (!backend.ok())
        return 1;
    const auto options = parse(rest);
    // Status 2 marks a usage error; backend, device and read failures give 1.
    if (!options)
        return 2;
    const auto device = chooseDevice(*options);
    if (!device) {
        std::cerr << "fretly: no input device"
                  << (options->deviceUID.empty() ? "" : " with UID '" + options->deviceUID + "'")
                  << "\n";
        return 1;
    }
    // Cleared before the handler goes in, so an interrupt from an earlier call cannot end this one
    // before its first window. The previous handler is put back once listening ends.
    interrupted = 0;
    auto previous = std::signal(SIGINT, onInterrupt);
    const int status = listen(*options, device);
    std::signal(SIGINT, previous);
    return status;
}
