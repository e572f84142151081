#pragma once
// Shared pieces of the audio tests: a settings store on a temporary file
// (the log level lives there), captured log messages, and a virtual backend
// installed for the test with a pumped main-thread queue.
#include "audio/KTAudioDevice.h"
#include "audio/hal/KTVirtualAudioHardware.h"
#include "framework/KTLog.h"
#include "framework/KTMainThread.h"
#include "framework/KTUserDefaults.h"
#include "tests/support/TestDefaults.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Log messages (without the timestamp prefix) written while it exists.
class LogCapture {
public:
    LogCapture() {
        KTSetLogSink([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            const auto start = line.find("] ");
            lines_.push_back(start == std::string::npos ? line : line.substr(start + 2));
        });
    }
    ~LogCapture() { KTSetLogSink({}); }
    std::vector<std::string> messages() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool contains(const std::string& message) {
        auto all = messages();
        return std::find(all.begin(), all.end(), message) != all.end();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The settings store on a temporary file, at log level `logLevel`.
class TestSettings : public TestDefaults {
public:
    explicit TestSettings(int logLevel = 9) { setLogLevel(logLevel); }
    void setLogLevel(int level) { defaults().setInteger(level, "logLevel"); }
};

class VirtualHardwareTest : public ::testing::Test {
protected:
    void SetUp() override {
        KTMainThread::setQueue(mainThread);
        KTAudioHardware::install(hardware);
        KTAudioDevice::load();
    }
    void TearDown() override {
        KTAudioHardware::install(nullptr);
        KTMainThread::setQueue(nullptr);
    }
    KTAudioDeviceID add(KTVirtualDevice device) { return hardware->addDevice(std::move(device)); }
    // `message` is written when the log level is `level` and not below it.
    void expectLoggedAtLevel(const std::function<void()>& action, const std::string& message,
                             int level) {
        settings.setLogLevel(level - 1);
        log.clear();
        action();
        EXPECT_FALSE(log.contains(message)) << message << " below level " << level;
        settings.setLogLevel(level);
        log.clear();
        action();
        EXPECT_TRUE(log.contains(message)) << message << " at level " << level;
        settings.setLogLevel(9);
    }

    TestSettings settings;
    LogCapture log;
    std::shared_ptr<KTPumpedMainThreadQueue> mainThread =
        std::make_shared<KTPumpedMainThreadQueue>();
    std::shared_ptr<KTVirtualAudioHardware> hardware = std::make_shared<KTVirtualAudioHardware>();
};

// A device with settable data sources.
inline KTVirtualDevice withDataSources(KTVirtualDevice device, std::vector<std::string> sources,
                                       uint32_t current = 1, bool writable = true) {
    device.state.dataSources = std::move(sources);
    device.state.currentDataSource = current;
    device.state.dataSourceWritable = writable;
    return device;
}
