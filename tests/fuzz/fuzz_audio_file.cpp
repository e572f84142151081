// Any bytes as an audio file played as the input device: opening either
// fails with a reason or gives a device whose samples can be rendered.
#include "audio/KTAudioFileDevice.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The bytes as a file without touching the disk.
struct MemoryFile {
    explicit MemoryFile(const uint8_t* data, size_t size) : fd(memfd_create("fuzz", 0)) {
        if (fd < 0 || write(fd, data, size) != ssize_t(size))
            std::abort();
    }
    ~MemoryFile() { close(fd); }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }
    int fd;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(data, size);
    std::string error;
    auto device = KTAudioFileDevice(file.path(), &error);
    if (!device) {
        if (error.empty())
            std::abort();
        return 0;
    }
    const uint32_t channels = device->state.record.channels;
    if (channels == 0 || !device->render)
        std::abort();
    // Two callbacks' worth, for files short enough to loop within them.
    std::vector<float> out(size_t(1024) * channels);
    for (int i = 0; i < 2; ++i)
        device->render(out.data(), 1024, channels);
    return 0;
}
