// fretly --list-devices: the description of every input device, separated
// by blank lines. Needs no display.
#include "audio/KTAudioBackend.h"
#include "audio/KTAudioDevice.h"
#include "audio/hal/KTPulseAudioHardware.h"
#include "cli/KTCommandLine.h"

#include <iostream>

// Returns 2 for a wrong argument and 1 when there is nothing to list. The backend session gets a
// copy it can change, and whatever is left in it afterwards is an error.
int KTRunListDevicesCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest = arguments;
    const KTAudioBackendSession backend(rest);
    if (!backend.ok()) {
        std::cerr << "fretly: " << backend.message() << "\n";
        return 1;
    }
    if (!rest.empty()) {
        std::cerr << "fretly: --list-devices takes no argument '" << rest.front()
                  << "'; try 'fretly --help'.\n";
        return 2;
    }
    // The cast gives null for another kind of audio hardware, and the connection test is then
    // skipped.
    const auto pulse =
        std::dynamic_pointer_cast<const KTPulseAudioHardware>(KTAudioHardware::current());
    if (pulse && !pulse->isConnected()) {
        std::cerr << "fretly: no sound server answers (PulseAudio, or PipeWire's pulse "
                     "server), so there is no device to list\n";
        return 1;
    }
    // No value means that the query failed, an empty list that it worked but found nothing; each
    // has its own message.
    const auto devices = KTAudioDevice::allInputDevices();
    if (!devices) {
        std::cerr << "fretly: the audio devices cannot be listed\n";
        return 1;
    }
    if (devices->empty()) {
        std::cerr << "fretly: there is no audio input device\n";
        return 1;
    }
    for (size_t i = 0; i < devices->size(); ++i) {
        std::string text = (*devices)[i]->description();
        // Each description must end its own line, or the "\n" before the next one would not make a
        // blank line.
        if (text.empty() || text.back() != '\n')
            text += '\n';
        std::cout << (i ? "\n" : "") << text;
    }
    std::cout.flush();
    return 0;
}
