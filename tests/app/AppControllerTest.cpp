/*
 * Drives the controller from the outside: a case prepares virtual inputs and stored preferences,
 * launches, acts through menu items, widgets or the hardware, and reads the widgets, the
 * preferences and the worker back. Device changes and worker readings come in through the event
 * loop, so cases that depend on them wait with processEventsUntil. Cases that supply readings
 * themselves stop the worker first, so that its own do not mix in. Weak pointers show that a
 * worker was replaced without keeping the old one alive.
 */
#include "AppControllerFixture.h"
#include "app/KTAppController.h"
#include "audio/KTAudioNotifications.h"
#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/audio/AudioTestSupport.h"
#include "tuning/KTViewUpdate.h"
#include "tuning/worker/KTFrequency.h"
#include "tuning/worker/KTTuningResult.h"
#include "tuning/worker/KTTuningThread.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

namespace {

class AppControllerTest : public AppControllerFixture {
protected:
    std::vector<QString> popUpTitles() const {
        std::vector<QString> titles;
        for (int i = 0; i < controller->devicePopUpButton()->count(); ++i)
            titles.push_back(controller->devicePopUpButton()->itemText(i));
        return titles;
    }
};

TEST_F(AppControllerTest, LaunchRestoresTheStoredModeAndNamesTheStrings) {
    hardware->addDevice(liveInput("in", "Line In"));
    prefs().setIsInAutoMode(true);
    launch();
    EXPECT_TRUE(controller->isInAutomode());
    EXPECT_TRUE(controller->autotuneButton()->isChecked());
    std::vector<QString> cells;
    for (int tag = 0; tag < 6; ++tag) {
        // Automatic mode picks the string itself, so the buttons are disabled but still carry the
        // note names.
        EXPECT_FALSE(controller->stringMatrix()->button(tag)->isEnabled());
        cells.push_back(controller->stringMatrix()->button(tag)->text());
    }
    // Tags count from the lowest string: 0 is E2 and 5 is E4. The menu and dock items below use
    // the same index.
    EXPECT_EQ(cells, (std::vector<QString>{"E2", "A2", "D3", "G3", "B3", "E4"}));
    EXPECT_EQ(controller->stringMenuItem(0)->text(), "String E2");
    EXPECT_EQ(controller->stringDockMenuItem(5)->text(), "String E4");
    EXPECT_FALSE(controller->window()->menuBar()->actions().contains(controller->debugMenuItem()));
    ASSERT_NE(controller->tuningThread(), nullptr);
    EXPECT_TRUE(controller->tuningThread()->isLoopRunning());
}

TEST_F(AppControllerTest, DebugMenuStaysWhenDebugIsOnAndSetsTheLogLevel) {
    hardware->addDevice(liveInput("in", "Line In"));
    // Has to come before launch(), after which the debug menu item is expected to be in the menu
    // bar already.
    KTUserDefaults::standardUserDefaults().setArgumentDomain({"-debug", "YES"});
    launch();
    EXPECT_TRUE(controller->window()->menuBar()->actions().contains(controller->debugMenuItem()));
    QAction* level5 = nullptr;
    for (QAction* item : controller->debugMenu()->actions())
        if (item->property("tag").toInt() == 5)
            level5 = item;
    ASSERT_NE(level5, nullptr);
    // No menu is opened here, so validation is called by hand. It is what refreshes the check
    // mark, hence the second call after the level has been stored.
    controller->validateMenuItem(level5);
    EXPECT_FALSE(level5->isChecked());
    level5->trigger();
    EXPECT_EQ(KTUserDefaults::standardUserDefaults().integerForKey("logLevel"), 5);
    controller->validateMenuItem(level5);
    EXPECT_TRUE(level5->isChecked());
}

// A device-list change announced before launching has finished makes a
// worker; launching replaces it instead of leaving it running beside the
// new one on the same device (where it waited for samples that never came).
TEST_F(AppControllerTest, AWorkerMadeBeforeLaunchingIsStoppedByTheLaunch) {
    hardware->addDevice(liveInput("in", "Line In"));
    // launch() would finish launching as well, and this case needs the gap between loading the
    // window and finishing.
    controller = std::make_shared<KTAppController>();
    controller->loadMainWindow();
    hardware->addDevice(liveInput("usb", "USB Interface"));
    // The change has to pass the hardware's listeners and then the event loop before the
    // controller makes a worker.
    hardware->waitForListeners();
    ASSERT_TRUE(processEventsUntil([&] { return controller->tuningThread() != nullptr; }));
    std::weak_ptr<KTTuningThread> early = controller->tuningThread();
    controller->applicationDidFinishLaunching();
    // If the early worker is already gone, lock() gives null, so this also demands that there is a
    // new worker.
    EXPECT_NE(controller->tuningThread(), early.lock());
    // Destroyed or merely stopped are both accepted, since other owners may still hold the object
    // for a moment.
    EXPECT_TRUE(early.expired() || !early.lock()->isLoopRunning());
    EXPECT_TRUE(controller->tuningThread()->isLoopRunning());
}

// The preferences window shows the stored thresholds, so the worker the
// launch makes (and the one a device change makes) applies them.
TEST_F(AppControllerTest, WorkersStartWithTheStoredThresholds) {
    hardware->addDevice(liveInput("in", "Line In"));
    prefs().setMinAmplitude(10.0f);
    prefs().setMinHarmonic(7.5f);
    launch();
    ASSERT_TRUE(controller->tuningThread());
    EXPECT_EQ(controller->tuningThread()->minAmplitude(), 10.0f);
    EXPECT_EQ(controller->tuningThread()->minHarmonic(), 7.5f);
    // The thread and its analysis object report the thresholds separately, so both are checked; a
    // value that stopped at the thread would not affect the measuring.
    const KTFrequency* analysis = controller->tuningThread()->frequency();
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->minAmplitude(), 10.0f);
    EXPECT_EQ(analysis->minHarmonic(), 7.5f);

    // A new tuning makes a new worker, with what is stored then.
    prefs().setMinAmplitude(3.0f);
    const std::weak_ptr<KTTuningThread> first = controller->tuningThread();
    controller->tuningDidChange();
    // The swap is complete when tuningDidChange() returns, as no events are processed in between.
    // The harmonic threshold was not touched, so the new worker must come up with 7.5 again.
    ASSERT_NE(controller->tuningThread(), first.lock());
    EXPECT_EQ(controller->tuningThread()->frequency()->minAmplitude(), 3.0f);
    EXPECT_EQ(controller->tuningThread()->frequency()->minHarmonic(), 7.5f);
}

// Mode, string, detuning and thresholds reach the running worker without a
// restart, so that no click waits for a capture in progress.
TEST_F(AppControllerTest, ModeStringAndThresholdChangesKeepTheWorkerRunning) {
    hardware->addDevice(liveInput("in", "Line In"));
    prefs().setIsInAutoMode(true);
    launch();
    KTTuningThread* worker = controller->tuningThread().get();
    // Comparing pointers would miss a worker that was stopped and started again as the same
    // object; the count of started loops shows that too.
    const int loops = worker->loopsStarted();
    // Setting the mode that is already on must not start another loop.
    controller->setIsInAutomode(true);
    EXPECT_EQ(worker->loopsStarted(), loops);

    controller->setSelectedGuitarString(4);
    controller->autotuneButton()->click(); // to manual
    EXPECT_FALSE(controller->isInAutomode());
    EXPECT_FALSE(prefs().isInAutoMode());
    // Going to manual mode selects string 0, whatever was set in automatic mode; the 4 from above
    // does not survive.
    EXPECT_EQ(controller->selectedGuitarString(), 0u);
    EXPECT_EQ(controller->stringMatrix()->checkedId(), 0);
    EXPECT_TRUE(controller->stringMatrix()->button(3)->isEnabled());
    controller->minAmplitudeChanged(4.0f);
    controller->detunedStepsChanged(-1.0f);
    // By now the mode, the string, the amplitude threshold and the detuning have changed, and the
    // same worker must still be on its first count of loops.
    EXPECT_EQ(controller->tuningThread().get(), worker);
    EXPECT_EQ(worker->loopsStarted(), loops);
    EXPECT_TRUE(worker->isLoopRunning());
    EXPECT_EQ(worker->minAmplitude(), 4.0f);

    // The checked mode item in manual mode shows "off"; choosing it flips it on.
    QAction* modeItem = controller->autoModeMenuItem();
    controller->validateMenuItem(modeItem);
    EXPECT_FALSE(modeItem->isChecked());
    modeItem->trigger();
    EXPECT_TRUE(controller->isInAutomode());
}

TEST_F(AppControllerTest, StringItemsAreCheckedAndEnabledOnlyInManualMode) {
    hardware->addDevice(liveInput("in", "Line In"));
    prefs().setIsInAutoMode(false);
    launch();
    controller->stringMenuItem(3)->trigger();
    EXPECT_EQ(controller->selectedGuitarString(), 3u);
    for (int i = 0; i < 6; ++i)
        for (QAction* item : {controller->stringMenuItem(i), controller->stringDockMenuItem(i)}) {
            // validateMenuItem does two things: it returns whether the item is enabled and updates
            // its check mark. The call therefore has to come before isChecked() is read.
            EXPECT_TRUE(controller->validateMenuItem(item));
            EXPECT_EQ(item->isChecked(), i == 3) << i;
        }
    // Back in automatic mode, string 3 loses its check mark as well as being disabled, although it
    // was the one chosen by hand.
    controller->setIsInAutomode(true);
    EXPECT_FALSE(controller->validateMenuItem(controller->stringMenuItem(3)));
    EXPECT_FALSE(controller->stringMenuItem(3)->isChecked());
}

// A mode and a state of the amplitudes window, with what the view update must then carry. The
// result fed in is the same for the whole suite, so differences in the notification come from
// these two switches.
struct DispatchCase {
    bool automatic;
    bool panelOpen;
    int expectedString;
    float expectedSteps;
    bool expectAmplitudes;
};

class DispatchTest : public AppControllerTest,
                     public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, ViewUpdateCarriesStringAndStepsByMode) {
    hardware->addDevice(liveInput("in", "Line In"));
    prefs().setIsInAutoMode(GetParam().automatic);
    launch();
    controller->stopTuningThread();
    if (!GetParam().automatic)
        controller->setSelectedGuitarString(2);
    // Stopped once more after the string choice, so that the single notification counted below
    // comes from the result given here.
    controller->stopTuningThread();
    controller->setAmplitudesWindowShown(GetParam().panelOpen);
    // Readings already queued are delivered now, before ViewUpdates starts to listen; one left
    // over would make the count two.
    QApplication::processEvents();
    ViewUpdates updates;
    // String 4 was detected, 0.3 steps flat against that string and 1.5 steps sharp against the
    // chosen one. Automatic mode must report 4 and -0.3, manual mode the selected string 2 and
    // 1.5.
    auto result = std::make_shared<KTTuningResult>(4, -0.3f, 1.5f);
    result->setFrequency(110.0f);
    result->setAmplitudes(std::vector<float>{1, 2, 3});
    controller->updateViewsWithTuningResult(result);
    ASSERT_EQ(updates.notes.size(), 1u);
    const KTNotification& n = updates.notes[0];
    EXPECT_EQ(n.sender, controller.get());
    // The fallbacks -1 and 99 match no expected value, so a key absent from the notification fails
    // the check instead of passing by chance.
    EXPECT_EQ(n.value<int>("string", -1), GetParam().expectedString);
    EXPECT_FLOAT_EQ(n.value<float>("steps", 99), GetParam().expectedSteps);
    // The spectrum is attached while the amplitudes window is shown and left out otherwise, even
    // though the result holds one in both cases.
    EXPECT_EQ(n.has("amplitudes"), GetParam().expectAmplitudes);
    EXPECT_EQ(controller->stringMatrix()->checkedId(), GetParam().expectedString);
}

INSTANTIATE_TEST_SUITE_P(Modes, DispatchTest,
                         ::testing::Values(DispatchCase{true, false, 4, -0.3f, false},
                                           DispatchCase{false, false, 2, 1.5f, false},
                                           DispatchCase{true, true, 4, -0.3f, true}),
                         [](const auto& info) {
                             // Google Test needs unique names made of letters, digits and
                             // underscores; these come out as Automatic, Manual and
                             // AutomaticWithAmplitudesWindow.
                             return std::string(info.param.automatic ? "Automatic" : "Manual") +
                                    (info.param.panelOpen ? "WithAmplitudesWindow" : "");
                         });

TEST_F(AppControllerTest, StatusBarNamesTheInputAndTheDeviationInCents) {
    hardware->addDevice(liveInput("in", "Line In"));
    launch();
    controller->stopTuningThread();
    EXPECT_EQ(controller->deviceReadout(), "Line In");
    // Steps are semitones, so a step is 100 cents: -0.104 is -10.4 and shows as 10 with a true
    // minus sign (U+2212), and 0.004 is 0.4, which rounds to zero and reads as in tune. At -76 the
    // text says there is no clear tone although the frequency is still 110 Hz, so the steps value
    // decides.
    const std::vector<std::pair<float, QString>> cases = {{-0.104f, "String A2: \u221210 cents"},
                                                          {0.03f, "String A2: +3 cents"},
                                                          {0.004f, "String A2: in tune"},
                                                          {-76.0f, "String A2: no clear tone"}};
    for (const auto& [steps, text] : cases) {
        KTNotificationCenter::defaultCenter().postNotification(
            kKTViewsShouldUpdate, controller.get(),
            {{"string", 1}, {"steps", steps}, {"frequency", 110.0f}});
        // Posting runs the observers before it returns, so the text can be read without waiting.
        EXPECT_EQ(controller->readingReadout(), text) << steps;
    }
}

TEST_F(AppControllerTest, PopUpListsDevicesAndDataSourcesAndSelectsTheStoredChoice) {
    // Source numbers count from 1, so the card starts on Microphone. The stored name Line must
    // move it to source 2 at launch, which the hardware state confirms below.
    const KTAudioDeviceID card = hardware->addDevice(
        withDataSources(liveInput("card", "Sound Card"), {"Microphone", "Line", "Digital"}, 1));
    const KTAudioDeviceID usb = hardware->addDevice(liveInput("usb", "USB Interface"));
    prefs().setDeviceUID("card");
    prefs().setDeviceSourceName("Line");
    launch();
    // A device with data sources gets a row for each source, titled with both names; one without
    // gets a single row with its own name.
    EXPECT_EQ(popUpTitles(), (std::vector<QString>{"Sound Card - Microphone", "Sound Card - Line",
                                                   "Sound Card - Digital", "USB Interface"}));
    QComboBox* popUp = controller->devicePopUpButton();
    EXPECT_EQ(popUp->currentText(), "Sound Card - Line");
    // A row carries the device ID as its user data and the source name in the role after it. For a
    // device without sources that second role stays unset, which the invalid variant for row 3
    // shows.
    EXPECT_EQ(popUp->itemData(0).toUInt(), card);
    EXPECT_EQ(popUp->itemData(2, Qt::UserRole + 1).toString(), "Digital");
    EXPECT_EQ(popUp->itemData(3).toUInt(), usb);
    EXPECT_FALSE(popUp->itemData(3, Qt::UserRole + 1).isValid());
    EXPECT_EQ(hardware->state(card).currentDataSource, 2u);

    std::weak_ptr<KTTuningThread> before = controller->tuningThread();
    popUp->setCurrentIndex(3);
    // Setting the index from code does not count as a user's choice in a combo box, so the
    // controller's handler is called by hand.
    controller->doDeviceChange();
    EXPECT_EQ(prefs().deviceUID(), "usb");
    // The USB device has no sources, so the stored name is emptied; Line belonged to the card.
    EXPECT_EQ(prefs().deviceSourceName(), "");
    EXPECT_EQ(controller->device()->deviceID(), usb);
    EXPECT_TRUE(before.expired()); // replaced by a worker on the new device
}

TEST_F(AppControllerTest, FirstLaunchStoresTheDefaultDevice) {
    // Nothing is stored yet and the card stands on source 2. The launch must take the device as it
    // is and store Line, not fall back to the first source.
    hardware->addDevice(withDataSources(liveInput("card", "Sound Card"), {"Mic", "Line"}, 2));
    launch();
    EXPECT_EQ(prefs().deviceUID(), "card");
    EXPECT_EQ(prefs().deviceSourceName(), "Line");
    EXPECT_EQ(controller->devicePopUpButton()->currentText(), "Sound Card - Line");
}

// What the settings file holds, past the argument domain.
std::string storedDeviceUID(const TestSettings& settings) {
    // A second KTUserDefaults on the same file has no argument domain of its own, so it shows the
    // stored value even while -deviceUID overrides it in the shared object.
    return KTUserDefaults(settings.path()).stringForKey(kKTDeviceUIDKey);
}

// An input for one run (the demo guitar, an audio file, -deviceUID) is used
// without replacing the device the user stored: neither at launch, nor by a
// choice in the pop-up on the demo input.
TEST_F(AppControllerTest, InputsForOneRunNeverReplaceTheStoredDevice) {
    hardware->addDevice(liveInput("fretly-demo-guitar", "Demo Guitar"));
    prefs().setDeviceUID("alsa_input.usb-guitar");
    controller = std::make_shared<KTAppController>();
    // Must be set before the window is loaded and the launch finishes, which is why launch() is
    // not used here.
    controller->setOneRunInput(true);
    controller->loadMainWindow();
    controller->applicationDidFinishLaunching();
    EXPECT_EQ(controller->device()->deviceUID(), "fretly-demo-guitar");
    // Row 0 is the demo guitar, the one device present; choosing it by hand must not store it
    // either.
    controller->devicePopUpButton()->setCurrentIndex(0);
    controller->doDeviceChange();
    EXPECT_EQ(controller->device()->deviceUID(), "fretly-demo-guitar");
    EXPECT_EQ(storedDeviceUID(settings), "alsa_input.usb-guitar");
    // Released first, so that two controllers do not run side by side on the same device.
    controller.reset();

    // -deviceUID names a device that is not there: the default serves the
    // run, and the stored choice stays.
    KTUserDefaults::standardUserDefaults().setArgumentDomain({"-deviceUID", "missing"});
    launch();
    EXPECT_EQ(controller->device()->deviceUID(), "fretly-demo-guitar");
    EXPECT_EQ(storedDeviceUID(settings), "alsa_input.usb-guitar");
}

TEST_F(AppControllerTest, VolumeSliderFollowsTheCurrentDeviceOnly) {
    const KTAudioDeviceID in = hardware->addDevice(liveInput("in", "Line In"));
    const KTAudioDeviceID other = hardware->addDevice(liveInput("other", "Other"));
    prefs().setDeviceUID("in");
    launch();
    QSlider* slider = controller->volumeSlider();
    // The slider counts in thousandths of the volume: 0.8 shows as 800, and 0.4 below as 400.
    EXPECT_EQ(slider->value(), 800);
    hardware->changeVolume(other, 0, 1, 0.2f);
    hardware->changeVolume(in, 0, 1, 0.4f);
    ASSERT_TRUE(processEventsUntil([&] { return slider->value() == 400; }));

    // In the other direction, 500 must set the three volume values of the device to 0.5, not just
    // the one changed above.
    slider->setValue(500); // as the user moves it
    const auto state = hardware->state(in);
    for (float v : state.record.volumes)
        EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(AppControllerTest, UnpluggingTheCurrentDeviceSwitchesToTheDefault) {
    const KTAudioDeviceID builtIn = hardware->addDevice(liveInput("builtin", "Built-in"));
    const KTAudioDeviceID usb = hardware->addDevice(liveInput("usb", "USB"));
    hardware->setDefaultInputDevice(builtIn);
    prefs().setDeviceUID("usb");
    launch();
    ASSERT_EQ(controller->device()->deviceID(), usb);
    std::weak_ptr<KTTuningThread> before = controller->tuningThread();
    hardware->removeDevice(usb);
    // The end of the old worker is the sign waited for. By then the new device, the stored choice
    // and the pop-up must be in place, as they are checked without processing further events.
    ASSERT_TRUE(processEventsUntil([&] { return before.expired(); }));
    EXPECT_EQ(controller->device()->deviceID(), builtIn);
    // The default device is also stored, unlike an input for one run, which leaves the stored
    // choice alone.
    EXPECT_EQ(prefs().deviceUID(), "builtin");
    EXPECT_EQ(popUpTitles(), std::vector<QString>{"Built-in"});
    EXPECT_TRUE(controller->tuningThread()->isLoopRunning());
}

TEST_F(AppControllerTest, ResultsOfTheRunningWorkerReachTheViews) {
    // 196 Hz is G3, string 3. The neighbours D3 and B3 lie five and four steps away, so a
    // tolerance of 0.4 leaves no doubt about the string while allowing for a rough first reading.
    hardware->addDevice(liveInput("in", "Line In", 196.0));
    prefs().setIsInAutoMode(true);
    launch();
    ViewUpdates updates;
    ASSERT_TRUE(processEventsUntil([&] { return !updates.notes.empty(); }));
    EXPECT_EQ(updates.notes[0].value<int>("string", -1), 3);
    EXPECT_NEAR(updates.notes[0].value<float>("steps", 99), 0.0f, 0.4f);
}

} // namespace
