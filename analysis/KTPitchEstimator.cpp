/*
 * Makes the estimator of the chosen kind and stores the two thresholds, which both kinds read
 * afresh while analysing a window.
 */
#include "analysis/KTPitchEstimator.h"

#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"
#include "framework/KTLog.h"

std::unique_ptr<KTPitchEstimator> KTMakePitchEstimator(KTPitchEstimatorKind kind,
                                                       float samplingRate) {
    if (kind == KTPitchEstimatorKind::classic)
        return std::make_unique<KTFourier>(samplingRate);
    // Any kind but classic ends up here.
    return std::make_unique<KTPreciseFourier>(samplingRate);
}

void KTPitchEstimator::setMinAmplitude(float value) {
    KTLog("setMinAmplitude: %f", value);
    minAmplitude_ = value;
}

// The classic estimator compares this with summed bin power, the precise one with decibels above
// the noise floor.
void KTPitchEstimator::setMinHarmonic(float value) {
    KTLog("setMinHarmonic: %f", value);
    minHarmonic_ = value;
}
