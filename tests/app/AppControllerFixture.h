/*
 * Sets up process-wide state first and leaves the controller for later: SetUp redirects the home
 * folder, installs the main-thread queue and the virtual hardware, and registers the preference
 * defaults. A test then adds its inputs, stores its preferences and calls launch(), so that the
 * controller starts from what the test prepared. TearDown lets go of the controller before it
 * takes the hardware and the queue away. ViewUpdates collects what is posted on the default
 * notification centre while it is in scope.
 */
#pragma once
// The application controller on a virtual input and a fresh home folder, in
// real Qt windows on the offscreen platform.
#include "app/KTAppController.h"
#include "audio/KTAudioDevice.h"
#include "audio/hal/KTVirtualAudioHardware.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "tests/support/EventLoop.h"
#include "tuning/KTViewUpdate.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

// A stereo 44.1 kHz input playing a sine of `frequency` in real time.
inline KTVirtualDevice liveInput(std::string uid, std::string name, double frequency = 110.0) {
    KTVirtualDevice device = KTVirtualInput(std::move(uid), std::move(name), 2, 44100);
    // Copies of the closure share this phase, so the sine runs on without a jump between render
    // calls. It advances once a frame, by about 0.0157 rad at 110 Hz, and both channels get the
    // same sample.
    auto phase = std::make_shared<double>(0);
    device.render = [=](float* out, uint32_t frames, uint32_t channels) {
        for (uint32_t f = 0; f < frames; ++f, *phase += 2 * std::numbers::pi * frequency / 44100)
            for (uint32_t c = 0; c < channels; ++c)
                out[f * channels + c] = float(0.5 * std::sin(*phase));
    };
    device.pacing = KTVirtualPacing::RealTime;
    device.state.record.volumes = {0.8f, 0.8f, 0.8f};
    return device;
}

// Records every view-update notification.
struct ViewUpdates {
    ViewUpdates() {
        KTNotificationCenter::defaultCenter().addObserver(
            this, kKTViewsShouldUpdate, [this](const KTNotification& n) { notes.push_back(n); });
    }
    // The callback holds a raw this, so it has to be unregistered before notes is destroyed.
    ~ViewUpdates() { KTNotificationCenter::defaultCenter().removeObserver(this); }
    std::vector<KTNotification> notes;
};

class AppControllerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8()); // custom tunings
        KTMainThread::setQueue(std::make_shared<KTQtMainThreadQueue>());
        // Goes in before load(); the hardware is still empty here, and tests add their devices
        // afterwards.
        KTAudioHardware::install(hardware);
        KTAudioDevice::load();
        KTPreferencesManager::registerStandardDefaults();
        // No update check against the real server (UpdateLaunchTest has its own).
        prefs().setCheckForUpdates(false);
    }
    void TearDown() override {
        controller.reset();
        KTAmplitudesController::releaseSharedInstance();
        KTAudioHardware::install(nullptr);
        KTMainThread::setQueue(nullptr);
    }
    void launch() {
        // The new controller is built before the assignment drops an old one, so a test that
        // launches twice resets the pointer first.
        controller = std::make_shared<KTAppController>();
        controller->loadMainWindow();
        controller->applicationDidFinishLaunching();
    }
    KTPreferencesManager& prefs() { return KTPreferencesManager::sharedInstance(); }

    QTemporaryDir home;
    TestSettings settings{0};
    std::shared_ptr<KTVirtualAudioHardware> hardware = std::make_shared<KTVirtualAudioHardware>();
    std::shared_ptr<KTAppController> controller;
};
