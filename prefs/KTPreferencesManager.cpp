/*
 * Translates between typed preferences and the values in the shared defaults store, which holds
 * all the preference state; the manager object has no data of its own. Getters check or map what
 * they read, because the store can also be filled from a settings file or the command line.
 * Numbers and the estimator name that fail the check are replaced by a default and reported
 * through logRefusal(), while the other text choices fall back silently. Colours pass through a
 * binary archive, and their getters write to the store when it holds no valid colour.
 */
#include "prefs/KTPreferencesManager.h"

#include "framework/KTLog.h"
#include "framework/KTUserDefaults.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>
#include <set>

namespace {

// A fixed stream version keeps the stored bytes readable by later Qt releases.
constexpr QDataStream::Version kColorStreamVersion = QDataStream::Qt_6_0;

// Fetched anew at each use rather than kept in a reference, so that a swapped shared store takes
// effect at once.
KTUserDefaults& defaults() {
    return KTUserDefaults::standardUserDefaults();
}

// Both ends are accepted. NaN fails both comparisons and is refused without a test of its own.
bool isAcceptedReferencePitch(float hz) {
    return hz >= kKTLowestReferencePitch && hz <= kKTHighestReferencePitch;
}

// Starts out as an empty function, which logRefusal() takes as the sign to use the log.
KTPreferencesManager::RefusalReporter& refusalReporter() {
    static KTPreferencesManager::RefusalReporter reporter;
    return reporter;
}

// A refused value is said whatever the log level, once for each value in a
// run: the preference is read at every reading. Main thread only, as the store.
void logRefusal(const std::string& key, const std::string& value, const std::string& instead) {
    // The replacement text is not part of the entry: once a stored "500" was refused for the
    // reference pitch, a setter call with 500 is refused without a second message.
    static std::set<std::string> refused;
    if (!refused.insert(key + "=" + value).second)
        return;
    if (refusalReporter())
        refusalReporter()("refused " + key + " '" + value + "': using " + instead);
    else
        KTLogWarning(KTLogCategory::prefs, "Refused %@ '%@': using %@", key, value, instead);
}

// A stored number outside the range its control offers (a settings file
// edited by hand, or `-KTNeedleThickness 1e30`) reads as the default: the
// views and the estimator never see a value the window could not set.
float floatInRange(const char* key, float lowest, float highest, float fallback) {
    // Read as a double and narrowed only after the range check, so a number too large for a float
    // never reaches the conversion. The lowest precision, 0.01f, widens to slightly less than
    // 0.01, so a typed "0.01" is still accepted.
    const double value = defaults().doubleForKey(key);
    if (std::isfinite(value) && value >= lowest && value <= highest)
        return float(value);
    // Reports the stored text itself, not the parsed number. The store is left as it is, so the
    // bad value stays there until a setter replaces it.
    logRefusal(key, defaults().stringForKey(key), KTFormat("%g", double(fallback)));
    return fallback;
}

} // namespace

// An empty function brings back the log. Values already refused are not repeated to a new
// reporter, so it should be set before the first preference is read.
void KTPreferencesManager::setRefusalReporter(RefusalReporter reporter) {
    refusalReporter() = std::move(reporter);
}

KTPreferencesManager& KTPreferencesManager::sharedInstance() {
    static KTPreferencesManager instance;
    return instance;
}

void KTPreferencesManager::registerStandardDefaults() {
    // The literals 0.06f and 2.0f appear again as fallbacks in extendedPrecision() and
    // needleThickness() and must be changed together with them. The two colours are missing here
    // because colorForKey() supplies and stores theirs.
    defaults().registerDefaults({
        {kKTIsInAutoModeKey, true},
        {kKTCheckForUpdatesKey, true},
        {kKTIsDockTuningEnabledKey, false},
        {kKTMinAmplitudeKey, kKTDefaultMinAmplitude},
        {kKTMinHarmonicKey, kKTDefaultMinHarmonic},
        {kKTExtendedPrecisionKey, 0.06f},
        {kKTNeedleThicknessKey, 2.0f},
        {kKTTuningNameKey, QString(kKTStandardTuningName)},
        {kKTPitchEstimatorKey, QString(KTPitchEstimatorName(KTPitchEstimatorKind::precise))},
        {kKTReferencePitchKey, kKTStandardReferencePitch},
        {kKTNeedleScaleKey, QString("semitones")},
        {kKTNeedleDampingKey, QString("normal")},
        {kKTMeterStyleKey, QString("needle")},
        {kKTIsChromaticKey, false},
    });
}

QByteArray KTPreferencesManager::archivedColor(const QColor& color) {
    if (!color.isValid())
        return {};
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The version has to be set before the colour is written, and unarchiveColor() must use the
    // same one, or the bytes may be read differently.
    out.setVersion(kColorStreamVersion);
    out << color;
    return data;
}

QColor KTPreferencesManager::unarchiveColor(const QByteArray& data) {
    if (data.isEmpty())
        return {};
    QDataStream in(data);
    in.setVersion(kColorStreamVersion);
    QColor color;
    in >> color;
    // The status catches data that is cut short, atEnd() catches extra bytes after the colour, and
    // isValid() catches an archive that holds an invalid colour.
    if (in.status() != QDataStream::Ok || !in.atEnd() || !color.isValid())
        return {};
    return color;
}

// Returned as stored, without a check that a tuning of this name exists.
std::string KTPreferencesManager::tuningName() const {
    return defaults().stringForKey(kKTTuningNameKey);
}
void KTPreferencesManager::setTuningName(const std::string& name) {
    defaults().setString(name, kKTTuningNameKey);
}

bool KTPreferencesManager::isInAutoMode() const {
    return defaults().boolForKey(kKTIsInAutoModeKey);
}
void KTPreferencesManager::setIsInAutoMode(bool value) {
    defaults().setBool(value, kKTIsInAutoModeKey);
}

bool KTPreferencesManager::checkForUpdates() const {
    return defaults().boolForKey(kKTCheckForUpdatesKey);
}
void KTPreferencesManager::setCheckForUpdates(bool value) {
    defaults().setBool(value, kKTCheckForUpdatesKey);
}

bool KTPreferencesManager::isDockTuningEnabled() const {
    return defaults().boolForKey(kKTIsDockTuningEnabledKey);
}
void KTPreferencesManager::setIsDockTuningEnabled(bool value) {
    defaults().setBool(value, kKTIsDockTuningEnabledKey);
}

float KTPreferencesManager::minAmplitude() const {
    return floatInRange(kKTMinAmplitudeKey, 0.0f, kKTMaximumMinAmplitude, kKTDefaultMinAmplitude);
}
// Stores the value unchecked, as the other float setters do except setReferencePitch(); the range
// is applied on reading. After setMinAmplitude(12) the getter finds 12 above the maximum of 10 and
// answers 2.
void KTPreferencesManager::setMinAmplitude(float value) {
    defaults().setFloat(value, kKTMinAmplitudeKey);
}

float KTPreferencesManager::minHarmonic() const {
    return floatInRange(kKTMinHarmonicKey, 0.0f, kKTMaximumMinHarmonic, kKTDefaultMinHarmonic);
}
void KTPreferencesManager::setMinHarmonic(float value) {
    defaults().setFloat(value, kKTMinHarmonicKey);
}

float KTPreferencesManager::extendedPrecision() const {
    return floatInRange(kKTExtendedPrecisionKey, kKTFinestExtendedPrecision,
                        kKTCoarsestExtendedPrecision, 0.06f);
}
void KTPreferencesManager::setExtendedPrecision(float value) {
    defaults().setFloat(value, kKTExtendedPrecisionKey);
}

float KTPreferencesManager::needleThickness() const {
    return floatInRange(kKTNeedleThicknessKey, kKTThinnestNeedle, kKTThickestNeedle, 2.0f);
}
void KTPreferencesManager::setNeedleThickness(float value) {
    defaults().setFloat(value, kKTNeedleThicknessKey);
}

// This key has no entry in registerStandardDefaults(), so until it is set the answer is whatever
// the store gives for a missing key.
bool KTPreferencesManager::showExtendedView() const {
    return defaults().boolForKey(kKTShowExtendedViewKey);
}
void KTPreferencesManager::setShowExtendedView(bool value) {
    defaults().setBool(value, kKTShowExtendedViewKey);
}

KTPitchEstimatorKind KTPreferencesManager::pitchEstimator() const {
    const std::string name = defaults().stringForKey(kKTPitchEstimatorKey);
    // Relies on KTPitchEstimatorKindNamed() accepting the names that KTPitchEstimatorName() gives,
    // since the setter stores those.
    if (const auto kind = KTPitchEstimatorKindNamed(name))
        return *kind;
    logRefusal(kKTPitchEstimatorKey, name, "precise (or classic)");
    return KTPitchEstimatorKind::precise;
}
void KTPreferencesManager::setPitchEstimator(KTPitchEstimatorKind kind) {
    defaults().setString(KTPitchEstimatorName(kind), kKTPitchEstimatorKey);
}

// The comparison is exact, so "Cents" reads as semitones, and nothing is logged.
KTNeedleScale KTPreferencesManager::needleScale() const {
    return defaults().stringForKey(kKTNeedleScaleKey) == "cents" ? KTNeedleScale::cents
                                                                 : KTNeedleScale::semitones;
}
void KTPreferencesManager::setNeedleScale(KTNeedleScale scale) {
    defaults().setString(scale == KTNeedleScale::cents ? "cents" : "semitones", kKTNeedleScaleKey);
}

KTNeedleDamping KTPreferencesManager::needleDamping() const {
    const std::string name = defaults().stringForKey(kKTNeedleDampingKey);
    if (name == "fast")
        return KTNeedleDamping::fast;
    if (name == "smooth")
        return KTNeedleDamping::smooth;
    return KTNeedleDamping::normal;
}
void KTPreferencesManager::setNeedleDamping(KTNeedleDamping damping) {
    // These words must match the ones needleDamping() compares with; a differing spelling would
    // read back as normal.
    const char* name = damping == KTNeedleDamping::fast     ? "fast"
                       : damping == KTNeedleDamping::smooth ? "smooth"
                                                            : "normal";
    defaults().setString(name, kKTNeedleDampingKey);
}

KTMeterStyle KTPreferencesManager::meterStyle() const {
    return defaults().stringForKey(kKTMeterStyleKey) == "strobe" ? KTMeterStyle::strobe
                                                                 : KTMeterStyle::needle;
}
void KTPreferencesManager::setMeterStyle(KTMeterStyle style) {
    defaults().setString(style == KTMeterStyle::strobe ? "strobe" : "needle", kKTMeterStyleKey);
}

bool KTPreferencesManager::isChromatic() const {
    return defaults().boolForKey(kKTIsChromaticKey);
}
void KTPreferencesManager::setIsChromatic(bool value) {
    defaults().setBool(value, kKTIsChromaticKey);
}

float KTPreferencesManager::referencePitch() const {
    // 466 passes and 466.5 gives 440, because a value outside the range is replaced by the
    // standard pitch, not moved to the nearest end.
    const float hz = defaults().floatForKey(kKTReferencePitchKey);
    if (isAcceptedReferencePitch(hz))
        return hz;
    logRefusal(kKTReferencePitchKey, defaults().stringForKey(kKTReferencePitchKey),
               "440 Hz (accepted are 415 to 466 Hz)");
    return kKTStandardReferencePitch;
}
bool KTPreferencesManager::setReferencePitch(float hz) {
    // Checked before writing, unlike the other float setters, so a refused pitch leaves the
    // earlier stored value in force and the caller learns of it from the result.
    if (!isAcceptedReferencePitch(hz)) {
        logRefusal(kKTReferencePitchKey, KTFormat("%g", hz),
                   "the stored value (accepted are 415 to 466 Hz)");
        return false;
    }
    defaults().setFloat(hz, kKTReferencePitchKey);
    return true;
}

bool KTPreferencesManager::debug() const {
    return defaults().boolForKey(kKTDebugKey);
}

std::string KTPreferencesManager::deviceUID() const {
    return defaults().stringForKey(kKTDeviceUIDKey);
}
void KTPreferencesManager::setDeviceUID(const std::string& uid) {
    defaults().setString(uid, kKTDeviceUIDKey);
}

std::string KTPreferencesManager::deviceSourceName() const {
    return defaults().stringForKey(kKTDeviceSourceNameKey);
}
void KTPreferencesManager::setDeviceSourceName(const std::string& name) {
    defaults().setString(name, kKTDeviceSourceNameKey);
}

// Not const, because reading can write. Absent, damaged and invalid data are treated alike. The
// fallback must be a valid colour: an invalid one would be archived as empty bytes, and every
// later read would store it again.
QColor KTPreferencesManager::colorForKey(const char* key, const QColor& fallback) {
    const QColor stored = unarchiveColor(defaults().dataForKey(key));
    if (stored.isValid())
        return stored;
    // Storing the fallback at once makes the key exist and wakes the views
    // that follow the defaults-changed notification; they then read it back.
    setColor(fallback, key);
    return fallback;
}

// An invalid colour is stored as empty bytes, so the next read through colorForKey() puts the
// fallback in its place.
void KTPreferencesManager::setColor(const QColor& color, const char* key) {
    defaults().setData(archivedColor(color), key);
}

// The components run from 0 to 1 in the order red, green, blue, alpha, so this is opaque red.
QColor KTPreferencesManager::needleColor() {
    return colorForKey(kKTNeedleColorKey, QColor::fromRgbF(1, 0, 0, 1));
}
void KTPreferencesManager::setNeedleColor(const QColor& color) {
    setColor(color, kKTNeedleColorKey);
}

QColor KTPreferencesManager::backgroundColor() {
    return colorForKey(kKTBackgroundColorKey, QColor::fromRgbF(1, 1, 1, 1));
}
void KTPreferencesManager::setBackgroundColor(const QColor& color) {
    setColor(color, kKTBackgroundColorKey);
}
