#pragma once
// An audio file played in a loop, in real time, as an input device, so that
// the tuner can be tried on a recording.
#include "audio/hal/KTVirtualAudioHardware.h"

#include <optional>
#include <string>

// Any format libsndfile reads (WAV, FLAC, Ogg, ...). None, with the reason
// in `error`, when the file cannot be opened.
std::optional<KTVirtualDevice> KTAudioFileDevice(const std::string& path, std::string* error);
