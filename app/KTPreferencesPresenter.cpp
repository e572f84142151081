/*
 * Opens the shared preferences window and relays its change calls to a target held only weakly.
 * attach() stores that target, and each showing wraps it in a new PreferencesDelegate. Calls are
 * dropped once the target is gone, or if the window is shown before attach() has set one.
 */
#include "app/KTPreferencesPresenter.h"

#include "ui/prefs/KTPreferencesPanelController.h"

#include <QAction>

namespace {

// Forwards the window's changes to the target while it exists; the window
// may outlive the target in tests, never in the application.
class PreferencesDelegate : public KTPreferencesPanelDelegate {
public:
    explicit PreferencesDelegate(std::weak_ptr<KTPreferencesPanelDelegate> target)
        : target_(std::move(target)) {}
    void tuningDidChange() override {
        // lock() yields a strong reference, so the target cannot be destroyed in the middle of the
        // call.
        if (auto t = target_.lock())
            t->tuningDidChange();
    }
    void detunedStepsChanged(float steps) override {
        if (auto t = target_.lock())
            t->detunedStepsChanged(steps);
    }
    void minAmplitudeChanged(float value) override {
        if (auto t = target_.lock())
            t->minAmplitudeChanged(value);
    }
    void minHarmonicChanged(float value) override {
        if (auto t = target_.lock())
            t->minHarmonicChanged(value);
    }

private:
    std::weak_ptr<KTPreferencesPanelDelegate> target_;
};

} // namespace

void KTPreferencesPresenter::attach(QAction* preferencesItem,
                                    std::weak_ptr<KTPreferencesPanelDelegate> target) {
    target_ = std::move(target);
    preferencesItem->setEnabled(true);
    // On macOS this role lets Qt move the item into the application menu.
    preferencesItem->setMenuRole(QAction::PreferencesRole);
    connect(preferencesItem, &QAction::triggered, this, [this] { showPreferencesPanel(); });
}

void KTPreferencesPresenter::showPreferencesPanel() {
    KTPreferencesPanelController::showPreferencesControllerWithDelegate(
        std::make_shared<PreferencesDelegate>(target_));
}

// Static, as the controller is shared and no presenter's state is needed to release it.
void KTPreferencesPresenter::closePreferencesPanel() {
    KTPreferencesPanelController::releaseSharedController();
}
