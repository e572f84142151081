#include "prefs/KTTuningFile.h"

#include "prefs/KTBinaryPropertyListCheck.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <plist/plist.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Closes a file descriptor when it goes out of scope.
struct FileDescriptor {
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0)
            close(fd);
    }
    int fd;
};

// The whole file, or nothing with `whyNot` set when it is not a plain
// readable file of at most the maximum size.
std::optional<std::string> readSmallFile(const std::string& path, std::string& whyNot) {
    const FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    const int fd = file.fd;
    if (fd < 0) {
        whyNot = "cannot be opened";
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        whyNot = "not a plain file";
        return std::nullopt;
    }
    std::string bytes;
    char chunk[8192];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0) {
            whyNot = "cannot be read";
            return std::nullopt;
        }
        if (n == 0)
            break;
        // Checked while reading, as the file may grow after fstat.
        if (bytes.size() + static_cast<size_t>(n) > kKTMaximumTuningFileSize) {
            whyNot = "larger than 1 MiB";
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    if (bytes.empty())
        whyNot = "empty";
    return bytes.empty() ? std::nullopt : std::optional(std::move(bytes));
}

PlistPtr dictionaryFromBytes(std::string_view bytes, std::string& whyNot) {
    if (bytes.empty()) {
        whyNot = "empty";
        return nullptr;
    }
    if (bytes.size() > kKTMaximumTuningFileSize) {
        whyNot = "larger than 1 MiB";
        return nullptr;
    }
    if (!KTBinaryPropertyListIsSafe(bytes)) {
        whyNot = "not a property list that can be read safely";
        return nullptr;
    }
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    PlistPtr owned(root);
    if (!owned) {
        whyNot = "not a property list";
        return nullptr;
    }
    if (plist_get_node_type(root) != PLIST_DICT) {
        whyNot = "not a dictionary";
        return nullptr;
    }
    return owned;
}

// A text with a NUL byte inside is refused: libplist asserts (ends the
// process) when asked to copy one.
std::optional<std::string> stringValue(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    if (!text || std::char_traits<char>::length(text) != length)
        return std::nullopt;
    return std::string(text, length);
}

// Reals and integers are both numbers of Hz. A number that no float can
// hold (1e300, infinity, NaN) is refused here, before a conversion to float
// that would be undefined.
std::optional<float> numberValue(plist_t node) {
    if (!node)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        if (!std::isfinite(value) || std::abs(value) > double(std::numeric_limits<float>::max()))
            return std::nullopt;
        return static_cast<float>(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Negative integers are stored in two's complement.
        return static_cast<float>(static_cast<int64_t>(value));
    }
    default:
        return std::nullopt;
    }
}

// Every item of the array `node` converted by `convert`; nothing when `node`
// is not an array or an item does not convert.
template <typename T, typename Convert>
std::optional<std::vector<T>> arrayValue(plist_t node, Convert convert) {
    if (!node || plist_get_node_type(node) != PLIST_ARRAY)
        return std::nullopt;
    std::vector<T> values;
    const uint32_t count = plist_array_get_size(node);
    for (uint32_t i = 0; i < count; ++i) {
        std::optional<T> value = convert(plist_array_get_item(node, i));
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

// Tabs, line feeds and the like would break the one line per tuning of the
// listings and have no place in a name shown in a menu.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF. A name that is not would reach the
// window as replacement characters, and the tuning could not be found (nor
// deleted) by the name the window shows.
bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t code = 0, lowest = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2, code = byte & 0x1F, lowest = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3, code = byte & 0x0F, lowest = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4, code = byte & 0x07, lowest = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

plist_t itemForKey(const PlistPtr& dict, const char* key) {
    return plist_dict_get_item(dict.get(), key);
}

// Every byte of `bytes` to `fd`, resuming after short writes.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A new hidden file in the folder of `path` (not read as a tuning: its name
// does not end in ".plist"), created with the usual mode under the umask;
// its name in `temporary`. Short, so that any name that fits fits here.
FileDescriptor createTemporaryBeside(const std::string& path, std::string& temporary) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = folder + ".fretly-" + std::to_string(random()) + ".tmp";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return FileDescriptor{fd};
    }
    return FileDescriptor{-1};
}

// Writes the temporary file, flushes it to disk and renames it over `path`.
// Any failure removes the temporary file and leaves `path` as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temporary;
    FileDescriptor out = createTemporaryBeside(path, temporary);
    if (out.fd < 0)
        return false;
    bool ok = writeAll(out.fd, bytes) && fsync(out.fd) == 0;
    ok = close(std::exchange(out.fd, -1)) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(temporary.c_str());
    return ok;
}

} // namespace

namespace KTTuningFile {

std::optional<KTTuningDescription> readTuning(const std::string& path, std::string& whyNot) {
    const std::optional<std::string> bytes = readSmallFile(path, whyNot);
    return bytes ? tuningFromBytes(*bytes, whyNot) : std::nullopt;
}

std::optional<KTTuningDescription> tuningFromBytes(std::string_view bytes, std::string& whyNot) {
    const PlistPtr dict = dictionaryFromBytes(bytes, whyNot);
    if (!dict)
        return std::nullopt;
    const std::optional<std::string> name = stringValue(itemForKey(dict, kKTTuningNameEntry));
    if (!name || name->empty()) {
        whyNot = "no \"Name\" text";
        return std::nullopt;
    }
    auto names = arrayValue<std::string>(itemForKey(dict, kKTTuningNamesEntry), stringValue);
    if (!names || names->size() != kKTTuningStringCount) {
        whyNot = "\"Names\" is not a list of six texts";
        return std::nullopt;
    }
    auto frequencies = arrayValue<float>(itemForKey(dict, kKTTuningFrequenciesEntry), numberValue);
    if (!frequencies || frequencies->size() != kKTTuningStringCount) {
        whyNot = "\"Frequencies\" is not a list of six numbers";
        return std::nullopt;
    }
    KTTuningDescription tuning{*name, std::move(*names), std::move(*frequencies)};
    if (auto problem = whyInvalid(tuning)) {
        whyNot = *problem;
        return std::nullopt;
    }
    return tuning;
}

std::optional<KTNoteTable> readNoteTable(const std::string& path, std::string& whyNot) {
    const std::optional<std::string> bytes = readSmallFile(path, whyNot);
    return bytes ? noteTableFromBytes(*bytes, whyNot) : std::nullopt;
}

std::optional<KTNoteTable> noteTableFromBytes(std::string_view bytes, std::string& whyNot) {
    const PlistPtr dict = dictionaryFromBytes(bytes, whyNot);
    if (!dict)
        return std::nullopt;
    auto names = arrayValue<std::string>(itemForKey(dict, kKTTuningNamesEntry), stringValue);
    auto frequencies = arrayValue<float>(itemForKey(dict, kKTTuningFrequenciesEntry), numberValue);
    if (!names || !frequencies || names->size() != frequencies->size()) {
        whyNot = "\"Names\" and \"Frequencies\" are not lists of equal length";
        return std::nullopt;
    }
    return KTNoteTable{std::move(*names), std::move(*frequencies)};
}

std::optional<std::string> whyInvalid(const KTTuningDescription& tuning) {
    if (tuning.name.empty() || hasControlCharacter(tuning.name))
        return "\"Name\" is empty or holds a control character";
    if (!isValidUtf8(tuning.name))
        return "\"Name\" is not valid UTF-8";
    for (const std::string& note : tuning.names) {
        if (note.empty() || hasControlCharacter(note))
            return "a note name is empty or holds a control character";
        if (!isValidUtf8(note))
            return "a note name is not valid UTF-8";
    }
    for (float frequency : tuning.frequencies)
        if (!(frequency >= kKTLowestTuningFrequency && frequency <= kKTHighestTuningFrequency))
            return "a frequency is not a number of Hz from 20 to 2000";
    return std::nullopt;
}

std::string xmlForTuning(const KTTuningDescription& tuning) {
    PlistPtr dict(plist_new_dict());
    plist_dict_set_item(dict.get(), kKTTuningNameEntry, plist_new_string(tuning.name.c_str()));
    plist_t names = plist_new_array();
    for (const std::string& name : tuning.names)
        plist_array_append_item(names, plist_new_string(name.c_str()));
    plist_dict_set_item(dict.get(), kKTTuningNamesEntry, names);
    plist_t frequencies = plist_new_array();
    for (float frequency : tuning.frequencies)
        plist_array_append_item(frequencies, plist_new_real(frequency));
    plist_dict_set_item(dict.get(), kKTTuningFrequenciesEntry, frequencies);

    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(dict.get(), &xml, &length);
    std::unique_ptr<char, decltype(&plist_to_xml_free)> owned(xml, &plist_to_xml_free);
    return xml ? std::string(xml, length) : std::string();
}

bool writeTuning(const KTTuningDescription& tuning, const std::string& path) {
    const std::string xml = xmlForTuning(tuning);
    return !xml.empty() && writeFileAtomically(path, xml);
}

} // namespace KTTuningFile
