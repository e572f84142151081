/*
 * Joins the audio reader to the tone classifier for one tuning. refreshAllData captures a window
 * and stores its frequency, onset and confidence; the classification methods then work on that
 * stored frequency without touching the audio. Call autoNote after each refresh and before
 * autoDifference, which reuses the string it remembered. Spectrum, thresholds and estimator choice
 * are passed straight to the reader.
 */
#include "tuning/worker/KTFrequency.h"

#include "audio/KTAudioDeviceReader.h"
#include "tuning/tones/KTReadingFilter.h"
#include "tuning/tones/KTToneClassifier.h"

#include <cmath>

float KTFrequency::differenceInStepsBetweenFrequency(float frequency, float andFrequency) {
    return KTDifferenceInSteps(frequency, andFrequency);
}

std::unique_ptr<KTFrequency> KTFrequency::create(float steps,
                                                 const std::optional<KTToneList>& frequencies,
                                                 std::shared_ptr<KTAudioDevice> device) {
    if (!device)
        return nullptr;
    // The constructor is protected, which rules out std::make_unique here.
    std::unique_ptr<KTFrequency> analysis(new KTFrequency(std::move(device)));
    // The list is rebuilt from the tones' targets alone, so floors and tops set on the given tones
    // are not carried over.
    if (frequencies)
        analysis->setGenuineFrequencies(KTTone::guitarTonesWithFrequencies(*frequencies, steps));
    return analysis;
}

// The reader is built from device_, declared before reader_, because the parameter has already
// been moved from.
KTFrequency::KTFrequency(std::shared_ptr<KTAudioDevice> device)
    : device_(std::move(device)), reader_(std::make_shared<KTAudioDeviceReader>(device_)) {}

KTFrequency::~KTFrequency() = default;

// Nothing is assigned until the capture succeeds, so the stored values all stem from the same
// window.
bool KTFrequency::refreshAllData() {
    if (!reader_->readSamples())
        return false;
    frequency_ = reader_->frequency();
    hasOnset_ = KTWindowHasOnset(reader_->buffer(), KTAudioDeviceReader::kWindowLength);
    confidence_ = reader_->confidence();
    return true;
}

void KTFrequency::setRunFlag(std::shared_ptr<const KTRunFlag> flag) {
    reader_->setRunFlag(std::move(flag));
}

std::optional<std::vector<float>> KTFrequency::amplitudes() {
    return reader_->amplitudes();
}

float KTFrequency::amplitudesFirstFrequency() const {
    return reader_->amplitudesFirstFrequency();
}

float KTFrequency::amplitudesBinWidth() const {
    return reader_->amplitudesBinWidth();
}

int KTFrequency::autoNote() {
    const int note = KTToneClassifier::autoNote(genuineFrequencies_, frequency_);
    genuineGuitarNote_ = static_cast<unsigned>(note);
    return note;
}

float KTFrequency::autoDifference() const {
    return KTToneClassifier::autoDifference(genuineFrequencies_, frequency_, genuineGuitarNote_);
}

float KTFrequency::differenceForGuitarNote(unsigned note) const {
    return KTToneClassifier::differenceForGuitarNote(genuineFrequencies_, frequency_, note);
}

// Leaves genuineGuitarNote_ as it was: until autoNote runs again, autoDifference measures the old
// string index against the new list.
void KTFrequency::setGenuineFrequencies(const std::optional<KTToneList>& tones) {
    genuineFrequencies_ = tones;
}

void KTFrequency::setPitchEstimator(KTPitchEstimatorKind kind) {
    reader_->setPitchEstimator(kind);
}
KTPitchEstimatorKind KTFrequency::pitchEstimator() const {
    return reader_->pitchEstimator();
}

// KTTuningThread reads this once at construction and afterwards answers from its own copy.
float KTFrequency::minAmplitude() const {
    return reader_->minAmplitude();
}
void KTFrequency::setMinAmplitude(float value) {
    reader_->setMinAmplitude(value);
}
float KTFrequency::minHarmonic() const {
    return reader_->minHarmonic();
}
void KTFrequency::setMinHarmonic(float value) {
    reader_->setMinHarmonic(value);
}
