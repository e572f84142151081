#pragma once
// Choosing and installing the audio backend at start-up: PulseAudio (the
// default), the demo guitar, or an audio file played as the input device.
// Chosen by `--demo` / `--input-file FILE [--loop]`, else by the settings
// "audioBackend" ("pulseaudio", "demo" or "file") and "audioInputFile".
#include "audio/KTAudioFileDevice.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class KTAudioBackendKind { PulseAudio, Demo, File };

struct KTAudioBackendChoice {
    KTAudioBackendKind kind = KTAudioBackendKind::PulseAudio;
    std::string inputFile; // for File
    // --input-file plays the file once unless --loop is given; a file of
    // the settings loops.
    KTAudioFileEnd fileEnd = KTAudioFileEnd::Loop;
};

// What to do when PulseAudio does not answer.
enum class KTAudioFallback { None, Demo };

// Takes the input options out of `arguments` (wherever they stand) and
// returns the choice; none, with `error` set, for a malformed option.
std::optional<KTAudioBackendChoice>
KTAudioBackendChoiceFromArguments(std::vector<std::string>& arguments, std::string& error);

// Makes the chosen backend, installs it and the device list listener
// (KTAudioDevice::load). Returns the kind installed, or none with `message`
// set when the input file cannot be read or PulseAudio does not answer and
// there is no fallback. When it falls back, `message` says so. `fileEnded`,
// when given, receives the flag that a file input sets at the file's end.
std::optional<KTAudioBackendKind>
KTInstallAudioBackend(const KTAudioBackendChoice& choice, KTAudioFallback fallback,
                      std::string& message,
                      std::shared_ptr<const std::atomic<bool>>* fileEnded = nullptr);

// The backend of one command-line mode: keeps the backend that start-up
// installed, or installs the one that the options or settings choose
// (without fallback) and uninstalls it again when it goes out of scope, so
// that its threads end before the rest of the process does. Takes the input
// options out of `arguments` either way.
class KTAudioBackendSession {
public:
    explicit KTAudioBackendSession(std::vector<std::string>& arguments);
    ~KTAudioBackendSession();
    KTAudioBackendSession(const KTAudioBackendSession&) = delete;
    KTAudioBackendSession& operator=(const KTAudioBackendSession&) = delete;

    // False when no backend could be installed.
    bool ok() const { return ok_; }
    // Why not, or a warning (PulseAudio not answering yet); may be empty.
    const std::string& message() const { return message_; }
    // True once a file input that does not loop was played to its end.
    bool inputEnded() const { return fileEnded_ && fileEnded_->load(); }

private:
    bool ok_ = false;
    bool installed_ = false;
    std::string message_;
    std::shared_ptr<const std::atomic<bool>> fileEnded_;
};
