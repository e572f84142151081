#pragma once
// The user's persistent preferences: one typed accessor pair per key over
// the standard user defaults. Nothing is cached: every call reads or writes
// KTUserDefaults::standardUserDefaults() afresh, so a value written anywhere
// is seen at once everywhere (and tests may swap the shared store).
// Called on the main thread only.
#include "analysis/KTPitchEstimator.h"

#include <QColor>
#include <functional>
#include <string>

// Preference keys. "logLevel" is read by the logger and written by the
// log-level menu directly in the defaults store; it has no accessor here.
inline constexpr const char* kKTTuningNameKey = "tuningName";
inline constexpr const char* kKTIsInAutoModeKey = "isInAutoMode";
inline constexpr const char* kKTCheckForUpdatesKey = "checkForUpdates";
inline constexpr const char* kKTIsDockTuningEnabledKey = "isDockTuningEnabled";
inline constexpr const char* kKTMinAmplitudeKey = "minAmplitude";
inline constexpr const char* kKTMinHarmonicKey = "minHarmonic";
inline constexpr const char* kKTExtendedPrecisionKey = "KTExtendedPrecision";
inline constexpr const char* kKTNeedleThicknessKey = "KTNeedleThickness";
inline constexpr const char* kKTShowExtendedViewKey = "KTShowExtendedView";
inline constexpr const char* kKTDebugKey = "debug";
inline constexpr const char* kKTDeviceUIDKey = "deviceUID";
inline constexpr const char* kKTDeviceSourceNameKey = "deviceSourceName";
inline constexpr const char* kKTNeedleColorKey = "needleColor";
inline constexpr const char* kKTBackgroundColorKey = "backgroundColor";
inline constexpr const char* kKTLogLevelKey = "logLevel";
inline constexpr const char* kKTPitchEstimatorKey = "pitchEstimator";
inline constexpr const char* kKTReferencePitchKey = "referencePitch";
inline constexpr const char* kKTNeedleScaleKey = "needleScale";
inline constexpr const char* kKTNeedleDampingKey = "needleDamping";
inline constexpr const char* kKTMeterStyleKey = "meterStyle";
inline constexpr const char* kKTIsChromaticKey = "isChromatic";

// The needle meter's scale: +-3 semitones (the default) or +-50 cents.
enum class KTNeedleScale { semitones, cents };
// How fast the needle follows a reading: "normal" (the default) settles
// within a few cents in about a tenth of a second, "smooth" glides.
enum class KTNeedleDamping { fast, normal, smooth };
// What the main window shows under the readout: the needle or the strobe.
enum class KTMeterStyle { needle, strobe };

// The pitch of A4 that the stored tunings are written for, and the range a
// player may move it in (Baroque pitch to the highest orchestras).
inline constexpr float kKTStandardReferencePitch = 440.0f;
inline constexpr float kKTLowestReferencePitch = 415.0f;
inline constexpr float kKTHighestReferencePitch = 466.0f;

// The defaults of the detection thresholds "minAmplitude" and "minHarmonic",
// which the preferences window's Revert button restores.
inline constexpr float kKTDefaultMinAmplitude = 2.0f;
inline constexpr float kKTDefaultMinHarmonic = 5.0f;

// The ranges the preferences window offers for the stored numbers; a stored
// value outside its range reads as the registered default (said once in the
// log). The thresholds run from 0 to the sliders' ends; the needle from the
// thinnest to the thickest line of its pop-up; the extended view's precision
// over its stepper's range.
inline constexpr float kKTMaximumMinAmplitude = 10.0f;
inline constexpr float kKTMaximumMinHarmonic = 20.0f;
inline constexpr float kKTFinestExtendedPrecision = 0.01f;
inline constexpr float kKTCoarsestExtendedPrecision = 1.0f;
inline constexpr float kKTThinnestNeedle = 0.5f;
inline constexpr float kKTThickestNeedle = 6.0f;
// The tuning every lookup falls back to, and the default of "tuningName".
inline constexpr const char* kKTStandardTuningName = "E A D G B E - Standard";

class KTPreferencesManager {
public:
    static KTPreferencesManager& sharedInstance();

    // Registers the defaults of the store; called once at start-up before
    // any preference is read.
    static void registerStandardDefaults();

    // Where a refused value is said ("refused referencePitch '500': using
    // ..."): the log by default; the command line says it on stderr.
    using RefusalReporter = std::function<void(const std::string& refusal)>;
    static void setRefusalReporter(RefusalReporter reporter);

    // Colours travel as QDataStream archives of QColor. An empty QByteArray
    // comes back for an invalid colour; unarchiveColor answers an invalid
    // QColor for data that does not hold exactly one valid colour.
    static QByteArray archivedColor(const QColor& color);
    static QColor unarchiveColor(const QByteArray& data);

    std::string tuningName() const;
    void setTuningName(const std::string& name);

    bool isInAutoMode() const;
    void setIsInAutoMode(bool value);

    bool checkForUpdates() const;
    void setCheckForUpdates(bool value);

    // The user's last choice of tuning in the icon, applied at launch.
    bool isDockTuningEnabled() const;
    void setIsDockTuningEnabled(bool value);

    float minAmplitude() const;
    void setMinAmplitude(float value);

    float minHarmonic() const;
    void setMinHarmonic(float value);

    float extendedPrecision() const;
    void setExtendedPrecision(float value);

    float needleThickness() const;
    void setNeedleThickness(float value);

    bool showExtendedView() const;
    void setShowExtendedView(bool value);

    // "precise" (the default) or "classic". Any other stored text reads as
    // precise, said once in the log.
    KTPitchEstimatorKind pitchEstimator() const;
    void setPitchEstimator(KTPitchEstimatorKind kind);

    // Hz of A4, 440 by default. A value outside 415 to 466 Hz (stored or
    // given as `-referencePitch`) reads as 440 and is said once in the log;
    // the setter refuses it the same way and answers false.
    float referencePitch() const;
    bool setReferencePitch(float hz);

    // Stored as "semitones" / "cents", "fast" / "normal" / "smooth" and
    // "needle" / "strobe"; any other stored text reads as the default.
    KTNeedleScale needleScale() const;
    void setNeedleScale(KTNeedleScale scale);
    KTNeedleDamping needleDamping() const;
    void setNeedleDamping(KTNeedleDamping damping);
    KTMeterStyle meterStyle() const;
    // "Any note": the nearest note instead of a string of the tuning.
    bool isChromatic() const;
    void setIsChromatic(bool value);
    void setMeterStyle(KTMeterStyle style);

    // Set from outside the application (e.g. `fretly -debug YES`).
    bool debug() const;

    // Empty when none is stored.
    std::string deviceUID() const;
    void setDeviceUID(const std::string& uid);

    std::string deviceSourceName() const;
    void setDeviceSourceName(const std::string& name);

    // When nothing valid is stored, the getter stores and returns red
    // (needle) or white (background), so the key exists from then on.
    QColor needleColor();
    void setNeedleColor(const QColor& color);

    QColor backgroundColor();
    void setBackgroundColor(const QColor& color);

private:
    KTPreferencesManager() = default;
    QColor colorForKey(const char* key, const QColor& fallback);
    void setColor(const QColor& color, const char* key);
};
