// Any bytes as a tuning file and as the note table: the reader either
// refuses them with a reason or returns a tuning that passes the checks.
#include "prefs/KTTuningFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string whyNot;
    if (const auto tuning = KTTuningFile::tuningFromBytes(bytes, whyNot)) {
        if (KTTuningFile::whyInvalid(*tuning) || tuning->frequencies.size() != 6 ||
            tuning->names.size() != 6)
            std::abort(); // a tuning that the checks should have refused
        // What was read can be written and read back unchanged.
        const std::string xml = KTTuningFile::xmlForTuning(*tuning);
        const auto again = KTTuningFile::tuningFromBytes(xml, whyNot);
        if (!again || again->name != tuning->name || again->names != tuning->names)
            std::abort();
    } else if (whyNot.empty()) {
        std::abort(); // refused without a reason
    }
    if (const auto table = KTTuningFile::noteTableFromBytes(bytes, whyNot))
        if (table->names.size() != table->frequencies.size())
            std::abort();
    return 0;
}
