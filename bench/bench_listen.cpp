// Capture from a real-time PulseAudio source: how many windows per second
// the `--listen` loop reads, and how long a window takes from deviceStart to
// its 8192th frame. A private daemon plays a 110 Hz sine (module-sine) into
// a 48 kHz null sink; its monitor is paced by the sink's clock, so it
// delivers in real time as a sound card would.
#include "audio/KTAudioDevice.h"
#include "audio/KTAudioDeviceReader.h"
#include "audio/hal/KTPulseAudioHardware.h"
#include "cli/KTCommandLine.h"
#include "framework/KTUserDefaults.h"
#include "tests/support/PulseDaemon.h"

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr const char* kMonitor = "fretly_null.monitor";

std::shared_ptr<KTAudioDevice> monitor() {
    return KTAudioDevice::deviceWithUID(kMonitor);
}

// One reading of the --listen loop after the other.
void BM_ListenReadings(benchmark::State& state) {
    KTAudioDeviceReader reader(monitor());
    for (auto _ : state)
        if (!reader.readSamples())
            state.SkipWithError("readSamples failed");
    state.counters["readings_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListenReadings)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

std::atomic<unsigned> framesSeen{0};

KTAudioStatus countFrames(KTAudioDeviceID, const KTAudioTimeStamp*, const KTAudioBufferList* input,
                          const KTAudioTimeStamp*, KTAudioBufferList*, const KTAudioTimeStamp*,
                          void*) {
    const KTAudioBuffer& b = input->mBuffers[0];
    framesSeen.fetch_add(b.mDataByteSize / (sizeof(float) * b.mNumberChannels),
                         std::memory_order_release);
    return 0;
}

// From deviceStart (stream opened) to the 8192th frame, looked at every
// 0.2 ms; the device is stopped after each window, as the reader does.
void BM_StartToFullWindow(benchmark::State& state) {
    auto device = monitor();
    device->setIOProc(countFrames, nullptr);
    double slowest = 0;
    for (auto _ : state) {
        framesSeen = 0;
        const auto start = std::chrono::steady_clock::now();
        if (!device->deviceStart()) {
            state.SkipWithError("deviceStart failed");
            break;
        }
        while (framesSeen.load(std::memory_order_acquire) < KTAudioDeviceReader::kWindowLength)
            std::this_thread::sleep_for(200us);
        const auto full = std::chrono::steady_clock::now();
        device->deviceStop();
        const double seconds = std::chrono::duration<double>(full - start).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    device->removeIOProc();
    state.counters["slowest_ms"] = 1000 * slowest;
}
BENCHMARK(BM_StartToFullWindow)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

// The command itself, ten windows a run, its output thrown away.
void BM_ListenCommand(benchmark::State& state) {
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    for (auto _ : state)
        if (KTRunListenCommand({"--count", "10", "--device", kMonitor}) != 0)
            state.SkipWithError("--listen failed");
    std::fflush(stdout);
    dup2(saved, 1);
    close(null);
    close(saved);
    state.counters["readings_per_s"] =
        benchmark::Counter(10.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListenCommand)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QTemporaryDir settings;
    KTUserDefaults::resetStandardUserDefaults(settings.path() + "/bench.conf");
    PulseDaemon daemon;
    if (!daemon.start() ||
        daemon.pactl({"load-module", "module-sine", "sink=fretly_null", "frequency=110"}) != 0) {
        std::cerr << "bench_listen: no PulseAudio daemon: " << daemon.error() << "\n";
        return 1;
    }
    auto hardware = std::make_shared<KTPulseAudioHardware>();
    KTAudioHardware::install(hardware);
    // The first capture waits for the idle sink to leave its long default
    // latency; that is a property of the null sink, not of capture.
    if (!monitor() || !KTAudioDeviceReader(monitor()).readSamples()) {
        std::cerr << "bench_listen: cannot capture from " << kMonitor << "\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    KTAudioHardware::install(nullptr);
    return 0;
}
