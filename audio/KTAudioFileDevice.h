#pragma once
// An audio file played in real time as an input device, so that the tuner
// can be tried on a recording.
#include "audio/hal/KTVirtualAudioHardware.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

// The sample rates an audio file may have: the analysis is made for the
// rates of sound cards, and a rate far outside them reads as nonsense.
inline constexpr int kKTLowestFileSampleRate = 8000;
inline constexpr int kKTHighestFileSampleRate = 384000;

// Why a file cannot be read as audio before it is opened (a FIFO or a
// device would block the open, a folder is no file), or empty.
std::string KTAudioFileRefusal(const std::string& path);
// Why a file of `sampleRate` Hz is refused, or empty for 8 to 384 kHz.
std::string KTAudioFileSampleRateRefusal(int sampleRate);

// What the device gives once the whole file was played.
enum class KTAudioFileEnd {
    Loop,    // the file from its start again
    Silence, // silence; the device stays
};

// Any format libsndfile reads (WAV, FLAC, Ogg, ...). None, with the reason
// in `error`, when the file cannot be opened, is no regular file, or has a
// sample rate outside 8 to 384 kHz. `ended`, when given, turns true (on the
// device's I/O thread) when a file that does not loop has been read to its
// end.
std::optional<KTVirtualDevice> KTAudioFileDevice(const std::string& path, std::string* error,
                                                 KTAudioFileEnd end = KTAudioFileEnd::Loop,
                                                 std::shared_ptr<std::atomic<bool>> ended = {});
