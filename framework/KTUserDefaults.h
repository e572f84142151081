#pragma once
// User preferences. Three domains are searched in order: the argument domain
// (`fretly -logLevel 9 -debug YES` overrides stored values for that run), the
// stored values (QSettings, INI under the XDG config dir), and the registered
// defaults (for this run only). Absent values read as false, 0 or none;
// numbers are clamped to the range of the type asked for (NaN reads as 0).
// Every write, registration, argument domain and reset posts
// kUserDefaultsDidChangeNotification on the writing thread.
//
// Threads: one QSettings object behind one lock. QSettings is not meant to
// be shared across threads, so every access to it, reading, writing and
// saving, happens under the store's mutex; its own deferred save (an event
// it posts to itself, which would run on its thread outside the lock) is
// switched off by leaving the object in no thread, and a write that changes
// a value saves it at once. So the store is safe to use from several
// threads; a thread may also make a store of its own on the same file.
//
// Saving: a write that leaves a value as it is writes nothing, so a launch
// leaves the file (and its comments) alone unless a value changed. A link
// to a regular file is followed and that file is replaced atomically in its
// own folder; a settings path that is or leads to a device, FIFO, socket or
// folder (or a link to nothing) is refused with one line in the log, and the
// settings are kept in memory for the run.
#include <QByteArray>
#include <QVariant>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QSettings;

inline constexpr const char* kUserDefaultsDidChangeNotification =
    "NSUserDefaultsDidChangeNotification";

class KTUserDefaults {
public:
    // An empty path stores under the XDG config dir ("fretly/fretly.ini").
    explicit KTUserDefaults(const QString& iniPath = {});
    ~KTUserDefaults();
    KTUserDefaults(const KTUserDefaults&) = delete;
    KTUserDefaults& operator=(const KTUserDefaults&) = delete;

    static KTUserDefaults& standardUserDefaults();
    // Replaces the shared store, e.g. with one on a temporary file in tests.
    // Not safe while other threads use the old one.
    static void resetStandardUserDefaults(const QString& iniPath = {});

    QVariant objectForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    int integerForKey(const std::string& key) const;
    float floatForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    std::string stringForKey(const std::string& key) const;
    QByteArray dataForKey(const std::string& key) const;

    void setObject(const QVariant& value, const std::string& key);
    void setBool(bool value, const std::string& key);
    void setInteger(int value, const std::string& key);
    void setFloat(float value, const std::string& key);
    void setDouble(double value, const std::string& key);
    void setString(const std::string& value, const std::string& key);
    void setData(const QByteArray& value, const std::string& key);
    void removeObjectForKey(const std::string& key);

    // Registered defaults answer for keys that are not stored; never saved.
    void registerDefaults(const std::map<std::string, QVariant>& defaults);

    // Reads "-key value" pairs; other arguments are returned unchanged, in
    // order. Keys must not start with a second dash, so "--help" is kept;
    // "--" and everything after it are kept as they are.
    std::vector<std::string> setArgumentDomain(const std::vector<std::string>& arguments);
    // Sets one value of the argument domain: it holds for this run and is
    // never saved (a choice made on an input that is there for one run).
    void setArgument(const QVariant& value, const std::string& key);
    // True when `key` has a value in the argument domain.
    bool isArgument(const std::string& key) const;

    // Writes pending changes to disk; false when the file cannot be written.
    bool synchronize();

    // False when the settings path was refused and the store lives in memory.
    bool isBackedByFile() const;

    // Reads "YES"/"NO", "true"/"false", "1"/"0" and numbers as booleans.
    static bool variantToBool(const QVariant& v);

private:
    void store(const std::string& key, const QVariant& value);
    static bool sameValue(const QVariant& stored, const QVariant& value);

    mutable std::mutex mutex_;
    std::unique_ptr<QSettings> settings_;    // null when the path was refused
    std::map<std::string, QVariant> memory_; // the values of a refused path
    std::map<std::string, QVariant> registered_;
    std::map<std::string, QVariant> arguments_;
};
