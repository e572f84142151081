// fretly --listen [--count N] [--device UID] [--tuning NAME] [--string N]
// [--estimator precise|classic] [--json] [--verbose] [--demo | --input-file FILE [--loop]]: runs
// the tuning worker on an input device and prints each result as the tuner shows it, in the stored
// mode: automatically the string found and the deviation from it; in manual mode (-isInAutoMode
// NO) the deviation from the string given by --string. --verbose ends each text line with the
// estimator's confidence; JSON lines always hold it. A file played once ends the run at its end.
// Needs no display; Ctrl-C or SIGTERM ends it at once, with one line and the
// shell's status for the signal.
#include "audio/KTAudioBackend.h"
#include "audio/KTAudioDevice.h"
#include "audio/hal/KTPulseAudioHardware.h"
#include "cli/KTCommandLine.h"
#include "cli/KTCommandLineTuning.h"
#include "cli/KTListenDelegate.h"
#include "cli/KTReadingFormat.h"
#include "prefs/KTPreferencesManager.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// How often the loop looks at the stop flag and the device.
constexpr auto kCheckInterval = std::chrono::milliseconds(100);
// A device that delivers no window for this long is taken as broken, so that
// the command never hangs in silence. A window takes about 0.2 s.
constexpr auto kSilenceLimit = std::chrono::seconds(10);
constexpr unsigned long kHighestString = 5;

struct ListenOptions {
    std::optional<unsigned long> count; // none: until stopped
    std::string deviceUID;
    std::optional<std::string> tuningName;         // none: the stored one
    std::optional<unsigned> string;                // none: string 0
    std::optional<KTPitchEstimatorKind> estimator; // none: the stored one
    KTReadingFormat format = KTReadingFormat::text;
    bool verbose = false;
};

std::optional<unsigned long> parseNumber(const std::string& text, unsigned long min,
                                         unsigned long max) {
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::nullopt_t usageError(const std::string& problem) {
    std::cerr << "fretly: " << problem << "; try 'fretly --help'.\n";
    return std::nullopt;
}

std::optional<ListenOptions> parse(const std::vector<std::string>& arguments) {
    ListenOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const bool takesValue = a == "--count" || a == "--string" || a == "--device" ||
                                a == "--tuning" || a == "--estimator";
        if (takesValue && !hasValue)
            return usageError(a + " needs a value");
        if (a == "--json") {
            options.format = KTReadingFormat::json;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--count" && hasValue) {
            options.count = parseNumber(arguments[++i], 1, ~0ul);
            if (!options.count)
                return usageError("--count needs a positive number, not '" + arguments[i] + "'");
        } else if (a == "--string" && hasValue) {
            const auto string = parseNumber(arguments[++i], 0, kHighestString);
            if (!string)
                return usageError("--string needs a string from 0 to 5, not '" + arguments[i] +
                                  "'");
            options.string = static_cast<unsigned>(*string);
        } else if (a == "--device" && hasValue) {
            options.deviceUID = arguments[++i];
        } else if (a == "--tuning" && hasValue) {
            options.tuningName = arguments[++i];
        } else if (a == "--estimator") {
            options.estimator = hasValue ? KTPitchEstimatorKindNamed(arguments[++i]) : std::nullopt;
            if (!options.estimator)
                return usageError("--estimator needs precise or classic");
        } else {
            return usageError(a.rfind('-', 0) == 0 ? "--listen takes no option '" + a + "'"
                                                   : "--listen takes no argument '" + a + "'");
        }
    }
    return options;
}

// The given device, else the stored choice, else the default input.
std::shared_ptr<KTAudioDevice> chooseDevice(const ListenOptions& options) {
    if (!options.deviceUID.empty())
        return KTAudioDevice::deviceWithUID(options.deviceUID);
    const std::string stored = KTPreferencesManager::sharedInstance().deviceUID();
    if (!stored.empty())
        if (auto device = KTAudioDevice::deviceWithUID(stored))
            return device;
    return KTAudioDevice::defaultInputDevice();
}

std::string noDeviceReason(const ListenOptions& options) {
    const auto pulse =
        std::dynamic_pointer_cast<const KTPulseAudioHardware>(KTAudioHardware::current());
    if (pulse && !pulse->isConnected())
        return "no sound server answers, so there is no input device (try --demo)";
    if (!options.deviceUID.empty())
        return "no input device with UID '" + options.deviceUID + "'";
    return "there is no audio input device (try --demo)";
}

// The signal that asked to stop, or 0.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int signal) {
    stopRequested = signal;
}

// SIGINT and SIGTERM only set a flag while this lives; the event loop polls it.
class StopSignals {
public:
    StopSignals() {
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt_);
        sigaction(SIGTERM, &action, &previousTerminate_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &previousInterrupt_, nullptr);
        sigaction(SIGTERM, &previousTerminate_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

// One run of the worker on one device, printing its results on the main
// thread until enough have come, a stop signal arrives or the device fails.
class ListenSession {
public:
    ListenSession(const ListenOptions& options, const KTCommandLineTuning& tuning,
                  std::shared_ptr<KTAudioDevice> device, bool isInAutoMode,
                  const KTAudioBackendSession& backend)
        : options_(options), tuning_(tuning), device_(std::move(device)),
          isInAutoMode_(isInAutoMode), backend_(backend),
          source_(device_->deviceUID().value_or("")),
          printer_(options.format, "device",
                   options.verbose || options.format == KTReadingFormat::json) {}

    int run() {
        auto delegate = std::make_shared<KTListenDelegate>(
            options_.string.value_or(0), [this](const KTTuningResult& r) { show(r); });
        const auto worker = KTTuningThread::create(0, tuning_.tones(), device_, delegate);
        const KTPreferencesManager& prefs = KTPreferencesManager::sharedInstance();
        worker->setPitchEstimator(options_.estimator.value_or(prefs.pitchEstimator()));
        // The thresholds the window's preferences show, as the window's worker has them.
        worker->setMinAmplitude(prefs.minAmplitude());
        worker->setMinHarmonic(prefs.minHarmonic());
        QTimer checks;
        QObject::connect(&checks, &QTimer::timeout, [this] { check(); });
        checks.start(kCheckInterval);
        start_ = lastReading_ = Clock::now();
        worker->start();
        const int status = loop_.exec();
        worker->stop();
        return status;
    }

private:
    void show(const KTTuningResult& result) {
        if (done_)
            return; // queued before the loop was told to end
        lastReading_ = Clock::now();
        const int string = isInAutoMode_ ? result.autoNote() : int(options_.string.value_or(0));
        const float steps =
            isInAutoMode_ ? result.autoDifference() : result.differenceForGuitarNote();
        const double time = std::chrono::duration<double>(lastReading_ - start_).count();
        printer_.print({source_, readings_, time, result.frequency(), string,
                        tuning_.noteName(string), steps, result.confidence()});
        // A file played once ends the run with the window that holds its end.
        if (++readings_ == options_.count.value_or(0) || backend_.inputEnded())
            finish(0);
    }

    void check() {
        if (const int signal = stopRequested)
            return fail(std::string("stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"),
                        128 + signal);
        if (!device_->deviceIsStillAvailable())
            return fail("the input device went away");
        if (Clock::now() - lastReading_ > kSilenceLimit)
            fail("no reading from the input device for " +
                 std::to_string(std::chrono::seconds(kSilenceLimit).count()) + " s");
    }

    void fail(const std::string& reason, int status = 1) {
        std::cerr << "fretly: " << reason << "\n";
        finish(status);
    }

    void finish(int status) {
        done_ = true;
        loop_.exit(status);
    }

    const ListenOptions& options_;
    const KTCommandLineTuning& tuning_;
    std::shared_ptr<KTAudioDevice> device_;
    const bool isInAutoMode_;
    const KTAudioBackendSession& backend_;
    const std::string source_;
    const KTReadingPrinter printer_;
    QEventLoop loop_;
    Clock::time_point start_, lastReading_;
    unsigned long readings_ = 0;
    bool done_ = false;
};

int listen(const ListenOptions& options, const std::shared_ptr<KTAudioDevice>& device,
           const KTAudioBackendSession& backend) {
    if (!QCoreApplication::instance()) {
        std::cerr << "fretly: --listen needs the Qt event loop of the fretly executable\n";
        return 1;
    }
    const auto tuning = KTCommandLineTuning::named(options.tuningName);
    if (!tuning)
        return 1;
    const bool isInAutoMode = KTPreferencesManager::sharedInstance().isInAutoMode();
    if (isInAutoMode && options.string)
        std::cerr << "fretly: --string counts in manual mode only (-isInAutoMode NO)\n";
    const StopSignals stopSignals;
    try {
        return ListenSession(options, *tuning, device, isInAutoMode, backend).run();
    } catch (const std::exception& e) {
        std::cerr << "fretly: cannot analyse this device: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

int KTRunListenCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest = arguments;
    const KTAudioBackendSession backend(rest);
    if (!backend.ok()) {
        std::cerr << "fretly: " << backend.message() << "\n";
        return 1;
    }
    const auto options = parse(rest);
    if (!options)
        return 2;
    KTPreferencesManager::registerStandardDefaults();
    const auto device = chooseDevice(*options);
    if (!device) {
        std::cerr << "fretly: " << noDeviceReason(*options) << "\n";
        return 1;
    }
    if (!backend.message().empty())
        std::cerr << "fretly: " << backend.message() << "\n";
    return listen(*options, device, backend);
}
