#include "analysis/KTPitchEstimator.h"

#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"

const char* KTPitchEstimatorName(KTPitchEstimatorKind kind) {
    return kind == KTPitchEstimatorKind::classic ? "classic" : "precise";
}

std::optional<KTPitchEstimatorKind> KTPitchEstimatorKindNamed(std::string_view name) {
    if (name == "precise")
        return KTPitchEstimatorKind::precise;
    if (name == "classic")
        return KTPitchEstimatorKind::classic;
    return std::nullopt;
}

std::unique_ptr<KTPitchEstimator> KTMakePitchEstimator(KTPitchEstimatorKind kind,
                                                       float samplingRate) {
    if (kind == KTPitchEstimatorKind::classic)
        return std::make_unique<KTFourier>(samplingRate);
    return std::make_unique<KTPreciseFourier>(samplingRate);
}
