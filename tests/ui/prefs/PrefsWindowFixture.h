/*
 * Gives each test its own home folder, settings store and delegate, and drives the real widgets
 * with mouse events. SetUp points the environment at the temporary folder before a test asks for
 * the tunings directory, and TearDown releases the shared panel controller while that environment
 * and the alert script are still in place. The composer blocks its caller in a modal loop, so a
 * test first queues what to do inside it with whenComposerOpens and then picks the item that opens
 * it.
 */
#pragma once
// The preferences window and the composer on a temporary home and data
// folder (and with it the custom tunings directory) and settings store, with the
// shipped tunings and note table, and alerts answered by script.
#include "framework/KTAlertPanel.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningFile.h"
#include "prefs/KTTuningManager.h"
#include "tests/support/EventLoop.h"
#include "tests/support/TestDefaults.h"
#include "ui/prefs/KTPreferencesPanelController.h"
#include "ui/prefs/KTTuningComposerController.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Records what the window tells the application.
struct RecordingDelegate : KTPreferencesPanelDelegate {
    // The value stays 0 for tuningDidChange, which carries no number.
    struct Call {
        std::string operation;
        float value = 0;
    };
    void tuningDidChange() override { calls.push_back({"tuningDidChange"}); }
    void detunedStepsChanged(float steps) override { calls.push_back({"detune", steps}); }
    void minAmplitudeChanged(float v) override { calls.push_back({"minAmplitude", v}); }
    void minHarmonicChanged(float v) override { calls.push_back({"minHarmonic", v}); }
    size_t count(const std::string& operation) const {
        size_t n = 0;
        for (const Call& call : calls)
            n += call.operation == operation;
        return n;
    }
    std::vector<Call> calls;
};

// The note names stay the same whatever `lowest` is, so two tunings made here can differ in the
// first frequency alone.
inline KTTuningDescription sixStrings(const std::string& name, float lowest = 73.42f) {
    return {name,
            {"D2", "A2", "D3", "G3", "B3", "E4"},
            {lowest, 110.0f, 146.83f, 196.0f, 246.94f, 329.63f}};
}

class PrefsWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // A variable that is not set gets no entry, which tells TearDown to unset it rather than
        // to restore an empty value.
        for (const char* name : {"HOME", "XDG_DATA_HOME"})
            if (const char* value = std::getenv(name))
                savedEnvironment[name] = value;
        // The custom tunings directory lies in the data folder.
        setenv("HOME", home.path().toStdString().c_str(), 1);
        setenv("XDG_DATA_HOME", (home.path() + "/.local/share").toStdString().c_str(), 1);
        store.defaults().setInteger(0, "logLevel");
        KTPreferencesManager::registerStandardDefaults();
        // The script is a member of this fixture, so TearDown has to take the pointer back before
        // the fixture is destroyed.
        KTAlertPanel::installScript(&alerts);
    }
    // The flag drops first: a time-out still queued by this test then returns early instead of
    // closing the composer of a later test.
    void TearDown() override {
        *alive = false;
        KTPreferencesPanelController::releaseSharedController();
        KTAlertPanel::installScript(nullptr);
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            if (auto it = savedEnvironment.find(name); it != savedEnvironment.end())
                setenv(name, it->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

    KTPreferencesPanelController& open() {
        return *KTPreferencesPanelController::showPreferencesControllerWithDelegate(delegate);
    }
    KTPreferencesManager& prefs() { return KTPreferencesManager::sharedInstance(); }
    KTTuningManager& library() { return KTTuningManager::sharedInstance(); }

    fs::path customDir() const { return KTTuningManager::savedTuningsDirectory(); }
    // File names in the custom tunings directory.
    std::vector<std::string> customFiles() const {
        std::vector<std::string> names;
        // With the error code a directory that does not exist yet gives an empty list instead of
        // an exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(customDir(), ec))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Titles of tuningPopUp, separators as "-".
    static std::vector<std::string> titles(QComboBox* popUp) {
        std::vector<std::string> result;
        for (int i = 0; i < popUp->count(); ++i) {
            // QComboBox marks the separators it inserts with this accessible description; they
            // have no title to go by.
            const bool separator =
                popUp->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator";
            result.push_back(separator ? "-" : popUp->itemText(i).toStdString());
        }
        return result;
    }
    // A missing title also gives false, so false alone does not prove that the item is there and
    // disabled. The index is tested first because item(-1) would be null.
    static bool isItemEnabled(QComboBox* popUp, const QString& title) {
        auto* model = qobject_cast<QStandardItemModel*>(popUp->model());
        const int index = popUp->findText(title);
        return index >= 0 && model->item(index)->isEnabled();
    }

    // Chooses the item titled `title` the way a user does: opens the pop-up
    // and clicks the item. A disabled item does nothing.
    static void pick(QComboBox* popUp, const QString& title) {
        // On a missing title the assertion leaves this helper but not the test that called it.
        const int index = popUp->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        popUp->showPopup();
        QAbstractItemView* view = popUp->view();
        const QRect rect = view->visualRect(popUp->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        // A click on a disabled item leaves the list open; closing it lets the next pick start
        // from a closed pop-up.
        if (view->isVisible())
            popUp->hidePopup();
    }

    // Runs `action` on the composer once its modal loop runs; the composer
    // is cancelled after a while should a test leave it open.
    void whenComposerOpens(std::function<void(KTTuningComposerController&)> action) {
        // Queued, not run: the caller must open the composer next. If events were handled before
        // that, the action would stop at the assertions below.
        QTimer::singleShot(0, [action = std::move(action)] {
            KTTuningComposerController* composer = KTTuningComposerController::sharedComposer();
            ASSERT_NE(composer, nullptr);
            ASSERT_TRUE(composer->window()->isVisible());
            action(*composer);
        });
        // The timer is not cancelled when the composer closes and can outlive the fixture, so it
        // holds its own share of the flag and reads that before anything else.
        QTimer::singleShot(8000, [alive = alive] {
            if (!*alive)
                return;
            if (auto* composer = KTTuningComposerController::sharedComposer())
                composer->window()->reject();
        });
    }

    TestDefaults store;
    QTemporaryDir home;
    std::map<std::string, std::string> savedEnvironment;
    // Supplies the answers to alerts and keeps those shown, in order, in `shown`.
    KTAlertPanel::Script alerts;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};
