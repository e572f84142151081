// What tuning in the icon and the spectrum panel cost per reading on the
// main thread: composing the icon, turning it into the window icon's sizes,
// and rebuilding and painting the spectrum.
#include "app/KTAppController.h"
#include "views/KTAmplitudesView.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A plucked A string: a strong fundamental, a few harmonics, a noise floor.
KTAmplitudesView::Amplitudes spectrum() {
    KTAmplitudesView::Amplitudes bins(84);
    for (size_t i = 0; i < bins.size(); ++i)
        bins[i] = 2.0f + float(i % 7);
    for (size_t harmonic : {11u, 20u, 31u, 41u})
        bins[harmonic] = 4000.0f / float(harmonic);
    return bins;
}

void BM_AppIconWithSteps(benchmark::State& state) {
    float steps = -0.9f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTAppController::appIconWithSteps(steps));
        steps = steps > 0.9f ? -0.9f : steps + 0.01f;
    }
}
BENCHMARK(BM_AppIconWithSteps);

// The whole redraw of the window icon for a new line position: compose, and
// scale to the six sizes the icon carries.
void BM_IconRedraw(benchmark::State& state) {
    float steps = -0.9f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTAppController::applicationIconForSteps(steps));
        steps = steps > 0.9f ? -0.9f : steps + 0.01f;
    }
}
BENCHMARK(BM_IconRedraw)->Unit(benchmark::kMicrosecond);

void BM_SpectrumBars(benchmark::State& state) {
    const auto bins = spectrum();
    for (auto _ : state)
        benchmark::DoNotOptimize(KTAmplitudesView::barsForAmplitudes(bins, QRectF(0, 0, 172, 150)));
}
BENCHMARK(BM_SpectrumBars);

// A new spectrum and the panel's repaint, into an image of the view's size.
void BM_SpectrumPaint(benchmark::State& state) {
    KTAmplitudesView view;
    view.resize(view.sizeHint());
    view.awakeFromNib();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    auto bins = spectrum();
    for (auto _ : state) {
        bins[0] += 1.0f; // a different spectrum each time
        view.setAmplitudes(bins);
        view.render(&image);
    }
}
BENCHMARK(BM_SpectrumPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
