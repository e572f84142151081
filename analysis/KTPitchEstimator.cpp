#include "analysis/KTPitchEstimator.h"

#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"

std::unique_ptr<KTPitchEstimator> KTMakePitchEstimator(KTPitchEstimatorKind kind,
                                                       float samplingRate) {
    if (kind == KTPitchEstimatorKind::classic)
        return std::make_unique<KTFourier>(samplingRate);
    return std::make_unique<KTPreciseFourier>(samplingRate);
}
