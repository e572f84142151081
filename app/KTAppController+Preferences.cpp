// The preferences window: opened from the application menu, and telling the
// controller through its delegate about changes to the running analysis.
#include "app/KTAppController.h"
#include "ui/prefs/KTPreferencesPanelController.h"
#include "ui_MainWindow.h"

#include <QAction>

namespace {

// Forwards the window's changes to the controller while it exists; the
// window may outlive a controller in tests, never in the application.
class PreferencesDelegate : public KTPreferencesPanelDelegate {
public:
    explicit PreferencesDelegate(std::weak_ptr<KTAppController> controller)
        : controller_(std::move(controller)) {}
    void tuningDidChange() override {
        if (auto c = controller_.lock())
            c->tuningDidChange();
    }
    void detunedStepsChanged(float steps) override {
        if (auto c = controller_.lock())
            c->detunedStepsChanged(steps);
    }
    void minAmplitudeChanged(float value) override {
        if (auto c = controller_.lock())
            c->minAmplitudeChanged(value);
    }
    void minHarmonicChanged(float value) override {
        if (auto c = controller_.lock())
            c->minHarmonicChanged(value);
    }

private:
    std::weak_ptr<KTAppController> controller_;
};

} // namespace

void KTAppController::connectPreferencesMenuItem() {
    ui_->preferencesMenuItem->setEnabled(true);
    ui_->preferencesMenuItem->setMenuRole(QAction::PreferencesRole);
    connect(ui_->preferencesMenuItem, &QAction::triggered, this,
            [this] { showPreferencesPanel(); });
}

void KTAppController::showPreferencesPanel() {
    KTPreferencesPanelController::showPreferencesControllerWithDelegate(
        std::make_shared<PreferencesDelegate>(weak_from_this()));
}

void KTAppController::closePreferencesPanel() {
    KTPreferencesPanelController::releaseSharedController();
}
