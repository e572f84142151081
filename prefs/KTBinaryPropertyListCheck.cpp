/*
 * Decides from the object table alone whether a binary property list may go on to a recursive
 * parser. The trailer at the end of the bytes is read and checked first, and the Table made from
 * it gives the walk its sizes and limits. The walk keeps its own list of pending objects, asks for
 * the references of one object at a time and queues them one level deeper. A failed read travels
 * up as an empty optional and ends the check with false.
 */
#include "prefs/KTBinaryPropertyListCheck.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr std::size_t kTrailerSize = 32;
// Each object is looked at once per reference to it; shared objects could
// otherwise make the walk exponential. Tuning files have a few dozen.
constexpr std::size_t kMaximumVisits = 100000;

enum : unsigned { kArray = 0xA, kSet = 0xC, kDict = 0xD };

struct Table {
    std::string_view bytes;
    unsigned offsetSize;
    unsigned refSize;
    uint64_t objectCount;
    uint64_t topObject;
    uint64_t offsetTable;
};

// Big-endian unsigned integer of `size` bytes at `at`, if inside the file.
std::optional<uint64_t> readUnsigned(std::string_view bytes, uint64_t at, unsigned size) {
    // The room left is found by subtraction, since `at + size` could wrap round for a huge offset
    // taken from the file.
    if (size == 0 || size > 8 || at > bytes.size() || bytes.size() - at < size)
        return std::nullopt;
    uint64_t value = 0;
    // Bytes 01 2C give 1 << 8 | 0x2C = 300. The cast keeps bytes from 0x80 up from being
    // sign-extended over the higher bits.
    for (unsigned i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Table> readTrailer(std::string_view bytes) {
    if (bytes.size() < kMagic.size() + kTrailerSize)
        return std::nullopt;
    const uint64_t at = bytes.size() - kTrailerSize;
    Table t{bytes,
            static_cast<unsigned char>(bytes[at + 6]),
            static_cast<unsigned char>(bytes[at + 7]),
            0,
            0,
            0};
    const auto count = readUnsigned(bytes, at + 8, 8);
    const auto top = readUnsigned(bytes, at + 16, 8);
    const auto table = readUnsigned(bytes, at + 24, 8);
    // `top >= count` also refuses a list without objects. Dividing the room before the trailer by
    // the entry size avoids a product that could overflow, and it keeps `index * offsetSize` in
    // references() inside the table for every index below the count.
    if (!count || !top || !table || *top >= *count || t.offsetSize < 1 || t.offsetSize > 8 ||
        t.refSize < 1 || t.refSize > 8 || *table > at || (at - *table) / t.offsetSize < *count)
        return std::nullopt;
    t.objectCount = *count;
    t.topObject = *top;
    t.offsetTable = *table;
    return t;
}

// References held by container object `index`, or nothing when malformed.
// Scalars hold none.
std::optional<std::vector<uint64_t>> references(const Table& t, uint64_t index) {
    const auto offset = readUnsigned(t.bytes, t.offsetTable + index * t.offsetSize, t.offsetSize);
    if (!offset || *offset >= t.bytes.size())
        return std::nullopt;
    const unsigned marker = static_cast<unsigned char>(t.bytes[*offset]);
    const unsigned type = marker >> 4;
    if (type != kArray && type != kSet && type != kDict)
        return std::vector<uint64_t>{};
    uint64_t count = marker & 0xF;
    uint64_t at = *offset + 1;
    // For the bytes AF 11 01 2C the low half of AF is 0xF, the marker 11 announces 1 << 1 = 2
    // bytes, and the count is 300; the references then start 4 bytes after the object's offset.
    if (count == 0xF) { // the count follows as an integer object
        const auto intMarker = readUnsigned(t.bytes, at, 1);
        if (!intMarker || (*intMarker >> 4) != 0x1 || (*intMarker & 0xF) > 3)
            return std::nullopt;
        const unsigned size = 1u << (*intMarker & 0xF);
        const auto n = readUnsigned(t.bytes, at + 1, size);
        if (!n)
            return std::nullopt;
        count = *n;
        at += 1 + size;
    }
    const uint64_t refs = type == kDict ? count * 2 : count;
    // Has to precede reserve(), so that the memory asked for is bounded by the size of the file.
    if (refs > (t.bytes.size() - at) / t.refSize)
        return std::nullopt;
    std::vector<uint64_t> result;
    result.reserve(refs);
    for (uint64_t i = 0; i < refs; ++i) {
        const auto ref = readUnsigned(t.bytes, at + i * t.refSize, t.refSize);
        if (!ref || *ref >= t.objectCount)
            return std::nullopt;
        result.push_back(*ref);
    }
    return result;
}

} // namespace

bool KTBinaryPropertyListIsSafe(std::string_view bytes, std::size_t maxDepth) {
    if (!bytes.starts_with(kMagic))
        return true;
    const std::optional<Table> table = readTrailer(bytes);
    if (!table)
        return false;
    std::vector<std::pair<uint64_t, std::size_t>> pending{{table->topObject, 1}};
    std::size_t visits = 0;
    while (!pending.empty()) {
        const auto [index, depth] = pending.back();
        pending.pop_back();
        // A container that refers back to itself would never run out of children, but each round
        // adds a level, so the depth limit ends it. Scalars count as a level too.
        if (depth > maxDepth || ++visits > kMaximumVisits)
            return false;
        const auto children = references(*table, index);
        if (!children)
            return false;
        for (uint64_t child : *children)
            pending.emplace_back(child, depth + 1);
    }
    return true;
}
