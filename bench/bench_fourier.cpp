// The pitch estimators on one 8192-sample window: the classic one on each
// transform, next to the FFTW transform alone, and the precise one.
#include "analysis/KTFftwTransform.h"
#include "analysis/KTFourier.h"
#include "analysis/KTPreciseFourier.h"
#include "analysis/KTfft.h"
#include "framework/KTUserDefaults.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr unsigned kN = KTFourier::kFourierArrayLength;
constexpr float kRate = 44100.0f;

// An open A string: fundamental, strong octave and a little noise.
std::vector<float> guitarWindow() {
    std::vector<float> window(kN);
    unsigned noise = 1;
    for (unsigned n = 0; n < kN; ++n) {
        const double t = n / double(kRate);
        noise = noise * 1664525u + 1013904223u;
        window[n] = static_cast<float>(0.2 * std::sin(6.283185307179586 * 110.0 * t) +
                                       0.3 * std::sin(6.283185307179586 * 220.0 * t) +
                                       1e-3 * (double(noise) / 4294967296.0 - 0.5));
    }
    return window;
}

// The estimator reads "logLevel" on each pitch it finds: keep the user's own
// preferences out of the figures.
struct Defaults {
    QTemporaryDir dir;
    Defaults() { KTUserDefaults::resetStandardUserDefaults(dir.path() + "/bench.conf"); }
};

void frequencyFromBuffer(benchmark::State& state, KTFourierTransform transform) {
    static Defaults defaults;
    KTFourier fourier(kRate, transform);
    const std::vector<float> window = guitarWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(fourier.frequencyFromBuffer(window.data(), kN));
    state.SetLabel(fourier.hasAltivec() ? "FFTW" : "KTfft");
}

void BM_FrequencyFromBuffer_Fftw(benchmark::State& state) {
    frequencyFromBuffer(state, KTFourierTransform::platform);
}
void BM_FrequencyFromBuffer_KTfft(benchmark::State& state) {
    frequencyFromBuffer(state, KTFourierTransform::fallback);
}

// The default estimator on the same window: one forward and one inverse
// double-precision transform of 16384 points, the lag scan and the partials.
void BM_PreciseFrequencyFromBuffer(benchmark::State& state) {
    static Defaults defaults;
    KTPreciseFourier fourier(kRate);
    const std::vector<float> window = guitarWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(fourier.frequencyFromBuffer(window.data(), kN));
}

void BM_AmplitudesFromBuffer_Fftw(benchmark::State& state) {
    static Defaults defaults;
    KTFourier fourier(kRate);
    const std::vector<float> window = guitarWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(fourier.amplitudesFromBuffer(window.data(), kN));
}

// The transform reads its input without changing it, so each iteration
// transforms the same window.
void BM_FftwTransformAlone(benchmark::State& state) {
    auto transform = KTFftwTransform::create(kN);
    const std::vector<float> window = guitarWindow();
    std::copy(window.begin(), window.end(), transform->input());
    for (auto _ : state) {
        transform->forward();
        benchmark::DoNotOptimize(transform->output()[40]);
        benchmark::ClobberMemory();
    }
}

void BM_KTfftAlone(benchmark::State& state) {
    const std::vector<float> window = guitarWindow();
    std::vector<float> re(kN), im(kN);
    for (auto _ : state) {
        KTfft(kN, 0, window.data(), nullptr, re.data(), im.data());
        benchmark::DoNotOptimize(re.data());
        benchmark::ClobberMemory();
    }
}

void BM_EstimatorConstruction_Fftw(benchmark::State& state) {
    for (auto _ : state) {
        KTFourier fourier(kRate);
        benchmark::DoNotOptimize(fourier.hasAltivec());
    }
}

void BM_PreciseEstimatorConstruction(benchmark::State& state) {
    for (auto _ : state) {
        KTPreciseFourier fourier(kRate);
        benchmark::DoNotOptimize(fourier.lowFilter());
    }
}

} // namespace

BENCHMARK(BM_FrequencyFromBuffer_Fftw);
BENCHMARK(BM_FrequencyFromBuffer_KTfft);
BENCHMARK(BM_PreciseFrequencyFromBuffer);
BENCHMARK(BM_AmplitudesFromBuffer_Fftw);
BENCHMARK(BM_FftwTransformAlone);
BENCHMARK(BM_KTfftAlone);
BENCHMARK(BM_EstimatorConstruction_Fftw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseEstimatorConstruction)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
