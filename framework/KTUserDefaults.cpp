#include "framework/KTUserDefaults.h"

#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

std::unique_ptr<KTUserDefaults>& sharedDefaults() {
    static std::unique_ptr<KTUserDefaults> shared;
    return shared;
}

std::once_flag& sharedOnce() {
    static std::once_flag once;
    return once;
}

// Every domain may hold a number too large for the type asked for (from
// the command line, or a settings file edited by hand): it is clamped to the
// type's range, and NaN reads as 0, instead of a conversion that is
// undefined.
int clampedToInt(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

float clampedToFloat(double value) {
    if (std::isnan(value))
        return 0.0f;
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

// The file the settings go to, or empty (with the reason) when `path` is or
// leads to something that is no settings file. A link to a regular file is
// followed, so that the file is rewritten in its own folder and the link
// stays; a new file may be made where nothing is yet. A device, FIFO,
// socket, folder or a link to nothing is refused: opening a FIFO would hang,
// and saving would replace the device or pipe with a regular file.
QString settingsFile(const QString& path, std::string& whyNot) {
    namespace fs = std::filesystem;
    const fs::path file = path.toStdString();
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    if (error || link.type() == fs::file_type::not_found)
        return path;
    if (fs::is_symlink(link)) {
        const fs::path target = fs::canonical(file, error);
        if (error) {
            whyNot = "a link to nothing";
            return {};
        }
        const fs::file_status status = fs::status(target, error);
        if (error || !fs::is_regular_file(status)) {
            whyNot = "a link to something that is not a regular file";
            return {};
        }
        return QString::fromStdString(target.string());
    }
    if (!fs::is_regular_file(link)) {
        whyNot = fs::is_directory(link) ? "a folder" : "a device, FIFO or socket";
        return {};
    }
    return path;
}

QString defaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/fretly/fretly.ini";
}

void postChange(const KTUserDefaults* store) {
    KTNotificationCenter::defaultCenter().postNotification(kUserDefaultsDidChangeNotification,
                                                           store);
}

} // namespace

KTUserDefaults::KTUserDefaults(const QString& iniPath) {
    const QString path = iniPath.isEmpty() ? defaultSettingsPath() : iniPath;
    std::string whyNot;
    const QString file = settingsFile(path, whyNot);
    if (file.isEmpty()) {
        KTLogWrite("The settings file " + path.toStdString() + " is " + whyNot +
                   ": settings are kept for this run only, and nothing is saved");
        return;
    }
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // The store writes itself, under its lock (see the header): the object
    // lives in no thread, so QSettings's own deferred write (an event to
    // itself) never runs beside another thread's access.
    settings_->moveToThread(nullptr);
}

KTUserDefaults::~KTUserDefaults() = default;

KTUserDefaults& KTUserDefaults::standardUserDefaults() {
    std::call_once(sharedOnce(), [] {
        if (!sharedDefaults())
            sharedDefaults() = std::make_unique<KTUserDefaults>();
    });
    return *sharedDefaults();
}

void KTUserDefaults::resetStandardUserDefaults(const QString& iniPath) {
    std::call_once(sharedOnce(), [] {});
    sharedDefaults() = std::make_unique<KTUserDefaults>(iniPath);
    postChange(sharedDefaults().get());
}

QVariant KTUserDefaults::objectForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = arguments_.find(key); it != arguments_.end())
        return it->second;
    if (!settings_) {
        if (auto it = memory_.find(key); it != memory_.end())
            return it->second;
    } else if (const QString qkey = QString::fromStdString(key); settings_->contains(qkey)) {
        return settings_->value(qkey);
    }
    if (auto it = registered_.find(key); it != registered_.end())
        return it->second;
    return {};
}

bool KTUserDefaults::variantToBool(const QVariant& v) {
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const QString s = v.toString().trimmed().toLower();
        if (s == "yes" || s == "true" || s == "y")
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0.0;
    }
    return v.toDouble() != 0.0;
}

bool KTUserDefaults::boolForKey(const std::string& key) const {
    return variantToBool(objectForKey(key));
}

int KTUserDefaults::integerForKey(const std::string& key) const {
    const QVariant v = objectForKey(key);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == "yes" || s == "true")
            return 1;
        return clampedToInt(s.toDouble());
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return clampedToInt(v.toDouble());
}

float KTUserDefaults::floatForKey(const std::string& key) const {
    return clampedToFloat(doubleForKey(key));
}

double KTUserDefaults::doubleForKey(const std::string& key) const {
    const QVariant v = objectForKey(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    return v.toDouble();
}

std::string KTUserDefaults::stringForKey(const std::string& key) const {
    const QVariant v = objectForKey(key);
    if (!v.isValid() || !v.canConvert<QString>())
        return {};
    return v.toString().toStdString();
}

QByteArray KTUserDefaults::dataForKey(const std::string& key) const {
    const QVariant v = objectForKey(key);
    if (v.typeId() != QMetaType::QByteArray)
        return {};
    return v.toByteArray();
}

void KTUserDefaults::store(const std::string& key, const QVariant& value) {
    {
        std::lock_guard lock(mutex_);
        // A write from inside the application replaces a value given on the
        // command line for the rest of the run, as one would expect.
        arguments_.erase(key);
        if (!settings_) {
            if (value.isValid())
                memory_[key] = value;
            else
                memory_.erase(key);
        } else if (const QString qkey = QString::fromStdString(key); value.isValid()) {
            // The same value again (the mode applied at launch, the device
            // found again) leaves the file as it is, comments and all.
            if (!settings_->contains(qkey) || !sameValue(settings_->value(qkey), value)) {
                settings_->setValue(qkey, value);
                settings_->sync();
            }
        } else if (settings_->contains(qkey)) {
            settings_->remove(qkey);
            settings_->sync();
        }
    }
    postChange(this);
}

void KTUserDefaults::setObject(const QVariant& value, const std::string& key) {
    store(key, value);
}
void KTUserDefaults::setBool(bool value, const std::string& key) {
    store(key, value);
}
void KTUserDefaults::setInteger(int value, const std::string& key) {
    store(key, value);
}
void KTUserDefaults::setFloat(float value, const std::string& key) {
    store(key, static_cast<double>(value));
}
void KTUserDefaults::setDouble(double value, const std::string& key) {
    store(key, value);
}
void KTUserDefaults::setString(const std::string& value, const std::string& key) {
    store(key, QString::fromStdString(value));
}
void KTUserDefaults::setData(const QByteArray& value, const std::string& key) {
    store(key, value);
}
void KTUserDefaults::removeObjectForKey(const std::string& key) {
    store(key, QVariant());
}

void KTUserDefaults::registerDefaults(const std::map<std::string, QVariant>& defaults) {
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, value] : defaults)
            registered_[key] = value;
    }
    postChange(this);
}

std::vector<std::string>
KTUserDefaults::setArgumentDomain(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    std::unique_lock lock(mutex_);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--") { // the end of the options: file names may begin with '-'
            rest.insert(rest.end(), arguments.begin() + long(i), arguments.end());
            break;
        }
        const bool isKey = a.size() > 1 && a[0] == '-' && a[1] != '-' &&
                           !(a[1] >= '0' && a[1] <= '9') && i + 1 < arguments.size();
        if (isKey) {
            arguments_[a.substr(1)] = QString::fromStdString(arguments[i + 1]);
            ++i;
        } else {
            rest.push_back(a);
        }
    }
    lock.unlock();
    postChange(this);
    return rest;
}

void KTUserDefaults::setArgument(const QVariant& value, const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        arguments_[key] = value;
    }
    postChange(this);
}

bool KTUserDefaults::isArgument(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return arguments_.count(key) > 0;
}

bool KTUserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    if (!settings_)
        return false;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool KTUserDefaults::isBackedByFile() const {
    std::lock_guard lock(mutex_);
    return settings_ != nullptr;
}

bool KTUserDefaults::sameValue(const QVariant& stored, const QVariant& value) {
    // The INI file gives values back as text: compare as it writes them.
    if (value.typeId() == QMetaType::QByteArray || stored.typeId() == QMetaType::QByteArray)
        return stored.typeId() == value.typeId() && stored.toByteArray() == value.toByteArray();
    return stored.toString() == value.toString();
}
