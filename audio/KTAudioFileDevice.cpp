/*
 * Opens a sound file with libsndfile and wraps it in a virtual input device whose render callback
 * hands out the file's samples. The path is checked before the open, the channel count and sample
 * rate after it, since only the opened file tells them. The open handle then moves into a
 * FileReader that the callback owns through a shared_ptr, so the file is closed when the last copy
 * of the callback goes. Each refusal leaves by the same lambda, which fills in the reason if the
 * caller asked for one.
 */
#include "audio/KTAudioFileDevice.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sndfile.h>
#include <vector>

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// Reads the file on the device's I/O thread, starting over at its end or
// giving silence from there on.
class FileReader {
public:
    FileReader(SndfilePtr file, uint32_t channels, KTAudioFileEnd end,
               std::shared_ptr<std::atomic<bool>> ended)
        : file_(std::move(file)), channels_(channels), end_(end), ended_(std::move(ended)) {}

    // Loops because a read may come back short. With 512 frames wanted and 200 left in a looping
    // file, the reads give 200, then 0, then 312 after the seek.
    void render(float* out, uint32_t frames, uint32_t channels) {
        scratch_.resize(size_t(frames) * channels_);
        uint32_t done = 0;
        bool rewound = false;
        while (done < frames) {
            // libsndfile counts frames here, not samples, so the offset into the scratch buffer
            // has to be scaled by the channel count.
            const sf_count_t got = sf_readf_float(
                file_.get(), scratch_.data() + size_t(done) * channels_, frames - done);
            if (got > 0) {
                done += uint32_t(got);
                // Progress clears the flag, so a file shorter than one block can start over
                // several times in a call; only a rewind followed by an empty read ends the loop.
                rewound = false;
                continue;
            }
            if (rewound) // an empty file: silence
                break;
            if (end_ == KTAudioFileEnd::Silence) {
                if (ended_)
                    ended_->store(true);
                break;
            }
            sf_seek(file_.get(), 0, SEEK_SET);
            rewound = true;
        }
        // The scratch buffer still holds samples of the previous call, so the part that was not
        // read must be zeroed.
        std::fill(scratch_.begin() + size_t(done) * channels_, scratch_.end(), 0.0f);
        // Channels beyond those of the file are silent: a mono file rendered to two channels
        // sounds in the first only.
        for (uint32_t f = 0; f < frames; ++f)
            for (uint32_t c = 0; c < channels; ++c)
                out[size_t(f) * channels + c] =
                    c < channels_ ? scratch_[size_t(f) * channels_ + c] : 0.0f;
    }

private:
    SndfilePtr file_;
    uint32_t channels_;
    KTAudioFileEnd end_;
    std::shared_ptr<std::atomic<bool>> ended_;
    std::vector<float> scratch_;
};

} // namespace

std::string KTAudioFileRefusal(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        return {}; // the open says why
    if (std::filesystem::is_directory(status))
        return "it is a folder";
    // The status follows symbolic links, so a link to a regular file passes.
    if (!std::filesystem::is_regular_file(status))
        return "it is not a regular file (a FIFO, device or socket)";
    return {};
}

std::string KTAudioFileSampleRateRefusal(int sampleRate) {
    if (sampleRate >= kKTLowestFileSampleRate && sampleRate <= kKTHighestFileSampleRate)
        return {};
    return "its sample rate of " + std::to_string(sampleRate) + " Hz is outside " +
           std::to_string(kKTLowestFileSampleRate / 1000) + " to " +
           std::to_string(kKTHighestFileSampleRate / 1000) + " kHz";
}

std::optional<KTVirtualDevice> KTAudioFileDevice(const std::string& path, std::string* error,
                                                 KTAudioFileEnd end,
                                                 std::shared_ptr<std::atomic<bool>> ended) {
    auto refuse = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    if (std::string why = KTAudioFileRefusal(path); !why.empty())
        return refuse(why);
    SF_INFO info{};
    SndfilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    // With no handle to ask, libsndfile takes a null pointer as the question why the last open
    // failed.
    if (!file)
        return refuse(sf_strerror(nullptr));
    if (info.channels < 1)
        return refuse("the file has no audio channels");
    if (std::string why = KTAudioFileSampleRateRefusal(info.samplerate); !why.empty())
        return refuse(why);
    const std::filesystem::path p(path);
    const auto channels = uint32_t(info.channels);
    KTVirtualDevice device =
        KTVirtualInput("file:" + std::filesystem::absolute(p).string(), p.filename().string(),
                       channels, double(info.samplerate));
    // Shared because a lambda holding the FileReader itself could not be copied, as its file
    // handle is move-only.
    auto reader = std::make_shared<FileReader>(std::move(file), channels, end, std::move(ended));
    device.render = [reader](float* out, uint32_t frames, uint32_t c) {
        reader->render(out, frames, c);
    };
    device.pacing = KTVirtualPacing::RealTime;
    return device;
}
