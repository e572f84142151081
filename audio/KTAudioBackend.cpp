/*
 * Chooses the source of audio input and installs the hardware for it. The arguments are read
 * first, and the stored settings count only when no argument names an input. The choice then goes
 * to KTInstallAudioBackend, which sets up either PulseAudio or a virtual hardware holding a single
 * device. KTAudioBackendSession runs both steps for the length of a scope.
 */
#include "audio/KTAudioBackend.h"

#include "audio/KTAudioDevice.h"
#include "audio/KTAudioFileDevice.h"
#include "audio/KTDemoGuitar.h"
#include "audio/hal/KTPulseAudioHardware.h"
#include "audio/hal/KTVirtualAudioHardware.h"
#include "framework/KTUserDefaults.h"

#include <algorithm>

namespace {

KTAudioBackendChoice choiceFromSettings() {
    const auto& defaults = KTUserDefaults::standardUserDefaults();
    const std::string backend = defaults.stringForKey("audioBackend");
    if (backend == "demo")
        return {KTAudioBackendKind::Demo, {}};
    if (backend == "file")
        return {KTAudioBackendKind::File, defaults.stringForKey("audioInputFile")};
    // Every other value, an unset one included, gives the default choice.
    return {};
}

void install(std::shared_ptr<KTAudioHardware> hardware) {
    KTAudioHardware::install(std::move(hardware));
    KTAudioDevice::load();
}

std::shared_ptr<KTVirtualAudioHardware> virtualHardware(KTVirtualDevice device) {
    auto hardware = std::make_shared<KTVirtualAudioHardware>();
    hardware->addDevice(std::move(device));
    return hardware;
}

} // namespace

// Removes the input options from `arguments` and leaves the rest in order: "--demo x" leaves "x".
// When several inputs are named the last one wins. An empty result means that --input-file lacked
// its value, and `error` then says so.
std::optional<KTAudioBackendChoice>
KTAudioBackendChoiceFromArguments(std::vector<std::string>& arguments, std::string& error) {
    std::optional<KTAudioBackendChoice> chosen;
    bool loop = false;
    std::vector<std::string> rest;
    bool missingValue = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--") { // what follows are file names, whatever they look like
            // The "--" is kept in the rest too, so that whoever reads the arguments next still
            // sees where the options end.
            rest.insert(rest.end(), arguments.begin() + long(i), arguments.end());
            break;
        }
        if (arguments[i] == "--demo") {
            chosen = KTAudioBackendChoice{KTAudioBackendKind::Demo, {}};
        } else if (arguments[i] == "--input-file") {
            // An option in place of the name is a name left out ("./--demo"
            // names a file called --demo).
            if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
                error = "--input-file is missing its value, the name of an audio file";
                missingValue = true;
                // The scan goes on so that the remaining input options are still taken out. `i`
                // has not moved past the next argument: in "--input-file --loop" the next pass
                // reads --loop as an option.
                continue;
            }
            chosen = KTAudioBackendChoice{KTAudioBackendKind::File, arguments[++i]};
        } else if (arguments[i] == "--loop") {
            loop = true;
        } else {
            rest.push_back(arguments[i]);
        }
    }
    arguments = std::move(rest);
    if (missingValue)
        return std::nullopt;
    if (!chosen)
        return choiceFromSettings();
    // Applied after the scan, so --loop may stand before or after the input it belongs to.
    chosen->fileEnd = loop ? KTAudioFileEnd::Loop : KTAudioFileEnd::Silence;
    return chosen;
}

// Returns the kind really installed, which can differ from the one chosen. `message` may be set on
// success as well, so only an empty result means failure; in that case the hardware installed
// before stays.
std::optional<KTAudioBackendKind>
KTInstallAudioBackend(const KTAudioBackendChoice& choice, KTAudioFallback fallback,
                      std::string& message, std::shared_ptr<const std::atomic<bool>>* fileEnded) {
    if (choice.kind == KTAudioBackendKind::Demo) {
        install(virtualHardware(KTDemoGuitarDevice()));
        return KTAudioBackendKind::Demo;
    }
    if (choice.kind == KTAudioBackendKind::File) {
        std::string reason;
        auto ended = std::make_shared<std::atomic<bool>>(false);
        auto device = KTAudioFileDevice(choice.inputFile, &reason, choice.fileEnd, ended);
        if (!device) {
            message = "cannot play '" + choice.inputFile + "' as input: " + reason;
            return std::nullopt;
        }
        install(virtualHardware(std::move(*device)));
        if (fileEnded)
            *fileEnded = std::move(ended);
        return KTAudioBackendKind::File;
    }
    auto pulse = std::make_shared<KTPulseAudioHardware>();
    // Without a fallback PulseAudio is installed even while unconnected, so a returned PulseAudio
    // does not prove that a server answered.
    if (pulse->isConnected() || fallback == KTAudioFallback::None) {
        if (!pulse->isConnected())
            message = "no PulseAudio server answers; still trying";
        install(std::move(pulse));
        return KTAudioBackendKind::PulseAudio;
    }
    message = "no sound server answers; using the demo guitar input (--demo)";
    install(virtualHardware(KTDemoGuitarDevice()));
    return KTAudioBackendKind::Demo;
}

KTAudioBackendSession::KTAudioBackendSession(std::vector<std::string>& arguments) {
    auto choice = KTAudioBackendChoiceFromArguments(arguments, message_);
    if (!choice)
        return;
    // A backend already in place is used as it is, whatever the arguments chose. installed_ stays
    // unset here, so the destructor leaves that backend to its owner.
    if (KTAudioHardware::current()) {
        ok_ = true;
        return;
    }
    ok_ = installed_ =
        KTInstallAudioBackend(*choice, KTAudioFallback::None, message_, &fileEnded_).has_value();
}

KTAudioBackendSession::~KTAudioBackendSession() {
    if (installed_)
        KTAudioHardware::install(nullptr);
}
