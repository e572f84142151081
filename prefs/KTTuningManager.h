#pragma once
// The tunings the tuner knows: the application tunings that come in the data
// folder's "Tunings" folder, and the custom tunings the user composes, one
// file each in the custom tunings directory. Nothing is kept in memory:
// every call reads the folders again, so a change on disk is seen at once.
// Failures answer false or nothing; no alert is shown here.
// Called on the main thread only.
#include "prefs/KTTuningDescription.h"

#include <optional>
#include <string>

// The custom tunings directory when XDG_DATA_HOME is unset (or not an
// absolute path, which the XDG rules ignore); expanded (leading tilde to the
// home folder) before every use.
inline constexpr const char* kKTSavedTuningsDirectoryPath = "~/.local/share/Fretly/Tunings/";

class KTTuningManager {
public:
    static KTTuningManager& sharedInstance();

    // The note table of the data folder ("Frequencies.plist"), or nothing.
    static std::optional<KTNoteTable> allNamesAndFrequencies();

    // The custom tunings directory: "$XDG_DATA_HOME/Fretly/Tunings/", else
    // kKTSavedTuningsDirectoryPath with the tilde expanded.
    static std::string savedTuningsDirectory();

    // Every tuning file ("*.plist", case-sensitive) of the folder, by the
    // name inside the file. Files that are not tunings are skipped and
    // logged; a missing folder gives no tunings.
    KTTuningDescriptions tuningsFromDirectory(const std::string& path) const;

    KTTuningDescriptions applicationTuningDescriptions() const;
    KTTuningDescriptions customTuningDescriptions() const;
    // Application tunings, then custom ones; a custom tuning replaces an
    // application tuning of the same name.
    KTTuningDescriptions allTuningDescriptions() const;

    // The tuning of exactly that name, else the standard tuning, else nothing.
    std::optional<KTTuningDescription>
    tuningDescriptionForTuningName(const std::string& name) const;

    bool customTuningsContainName(const std::string& name) const;

    // True when a custom tuning of that name existed and its file (every
    // file that holds it, whatever the file is called) was removed.
    bool deleteTuningWithName(const std::string& name) const;

    // Writes the tuning to the custom tunings directory (made when missing):
    // over the file that already holds a tuning of that name, else to
    // "<name>.plist", or "<name> 2.plist" and so on when that file holds
    // something else. A failed write leaves the old file whole. False,
    // touching nothing, for a name that cannot name a file there ("/", ".",
    // "..", NUL, empty) or a description that is no tuning (six note names
    // and six finite frequencies from 20 to 2000 Hz, no control characters).
    bool addCustomTuning(const KTTuningDescription& description) const;

    // True when "<name>.plist", with room for the " 99" of a second file of
    // that name, is longer than the file system of the custom tunings
    // directory allows for a file name (255 bytes on most).
    static bool nameIsTooLongForAFile(const std::string& name);

private:
    KTTuningManager() = default;
};
