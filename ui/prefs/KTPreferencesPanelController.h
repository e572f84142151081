#pragma once
// The preferences window: needle colours, thickness and extended view, the
// tuning and its detuning, the two detection thresholds and update checking,
// on three panes under a toolbar (General, Advanced, Update). Each change is
// stored at once; changes that affect the running analysis go to the
// delegate. The display preferences reach the needle meter through the
// store's defaults-changed notification alone.
//
// One window for the whole run: closing it (its Close button, Escape,
// Ctrl+W) only hides it. It opens wholly on the screen, keeps one size for
// all panes, and its controls follow the store: read again when the window
// is shown and whenever a preference changes elsewhere. Main thread only.
#include "ui/prefs/KTPreferencesPanelDelegate.h"

#include <QColorDialog>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

class KTColorWell;
class KTVersionManager;
class QAction;
class QActionGroup;
class QCheckBox;

class QComboBox;
class QDoubleSpinBox;
class QMainWindow;
class QPushButton;
class QSlider;
class QToolBar;
class QWidget;
namespace Ui {
class PreferencesPanel;
}

class KTPreferencesPanelController : public QObject {
    Q_OBJECT
public:
    enum Pane { General = 0, Advanced = 1, Update = 2 };
    // Tags of the tuning control items.
    enum TuningControl { AddTuning = 0, EditTuning = 1, DeleteTuning = 2 };

    // Creates the controller on the first call (later delegates are
    // ignored), then shows the window and brings it to the front.
    static KTPreferencesPanelController*
    showPreferencesControllerWithDelegate(std::shared_ptr<KTPreferencesPanelDelegate> delegate);
    // The controller of this run, or null before the first opening.
    static KTPreferencesPanelController* sharedController();
    // Destroys the window and its controller; the next opening starts anew.
    // Called when the application controller goes away (and between tests).
    static void releaseSharedController();

    KTPreferencesPanelController();
    ~KTPreferencesPanelController() override;

    // The window, loading its layout (and running awakeFromNib) on first use.
    QMainWindow* window();
    void showWindow();
    void awakeFromNib();

    // Actions of the controls.
    void changeNeedleColor(KTColorWell* sender);
    void changeBackgroundColor(KTColorWell* sender);
    void changeNeedleThickness(QComboBox* sender);
    void checkDrawExtendedChanged(QCheckBox* sender);
    void extendedPrecisionChanged(QDoubleSpinBox* sender);
    void changeSteps(QComboBox* sender);
    // Stored only: the application follows both preferences at once.
    void referencePitchChanged(QDoubleSpinBox* sender);
    void pitchEstimatorChanged(QComboBox* sender);
    // Stored only: the meter follows them, and these controls follow the
    // Window menu's fine scale.
    void needleScaleChanged(QComboBox* sender);
    void needleDampingChanged(QComboBox* sender);
    void advancedSliderChanged(QSlider* sender);
    void revertToDefaults();
    void checkUpdatesChanged(QCheckBox* sender);
    void checkForUpdates();
    // `index` is an item of tuningPopUp.
    void changeTuning(int index);
    void tuningsControlPopupChanged(int tag);
    void toolbarIconClicked(QAction* item);

    // The tuning list.
    void updateTuningsPopUp();
    struct TuningItems;
    void addApplicationTuningsToPopUp(TuningItems& items);
    void addCustomTuningsToPopUp(TuningItems& items);
    void addControlToPopUp();
    void updateTuningsControlPopUp();
    bool selectedTuningIsApplicationTuning() const;

    // Panes.
    void setupToolbar();
    // Shows `view` in the window, which keeps its size and place.
    void changeToView(QWidget* view, bool display, bool animate);
    void windowWillClose();
    // Sets the controls to the stored values, sending no action.
    void reloadFromStore();

    const std::shared_ptr<KTPreferencesPanelDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<KTPreferencesPanelDelegate> delegate);
    const std::array<QWidget*, 3>& views() const { return views_; }
    const std::string& currentTuning() const { return currentTuning_; }
    void setCurrentTuning(const std::string& name) { currentTuning_ = name; }

    // The controls, for the application's tests.
    QComboBox* tuningPopUp() const;
    QComboBox* detunePopUp() const;
    QDoubleSpinBox* referencePitchStepper() const;
    QComboBox* pitchEstimatorPopUp() const;
    QComboBox* noteNamesPopUp() const { return noteNamesPopUp_; }
    QComboBox* needleThicknessPopUp() const;
    QComboBox* needleScalePopUp() const;
    QComboBox* needleDampingPopUp() const;
    KTColorWell* needleColorWell() const;
    KTColorWell* backgroundColorWell() const;
    QCheckBox* drawExtendedButton() const;
    QDoubleSpinBox* extendedPrecisionStepper() const;
    QSlider* minAmplitudeSlider() const;
    QSlider* minHarmonicSlider() const;
    QPushButton* revertButton() const;
    QCheckBox* checkUpdatesButton() const;
    QPushButton* checkNowButton() const;
    QPushButton* closeButton() const;
    QToolBar* toolbar() const { return toolbar_; }
    QAction* toolbarItem(Pane pane) const;
    QWidget* shownView() const;
    // The shared colour panel, or null before a well was first clicked.
    QColorDialog* colorPanel() const { return colorPanel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDetunePopUp();
    void fillNeedleThicknessPopUp();
    void fillPitchEstimatorPopUp();
    void addNoteNamesPopUp();
    void fillNeedleChoicePopUps();
    // Selects the stored scale and damping, sending no action.
    void showNeedleChoices();
    void connectControls();
    void colorWellClicked(KTColorWell* well);
    void colorPanelChangedColor(const QColor& color);
    void deactivateColorWells();
    void deleteCurrentTuning();
    void selectStoredTuning();
    void setSlider(QSlider* slider, double value);
    static float sliderValue(const QSlider* slider);
    static float sliderMaximum(const QSlider* slider);
    void placeOnScreen();
    void keepOnScreen();
    // `frame` moved as little as needed to lie within `available`.
    static QRect clampedInto(QRect frame, const QRect& available);

    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<Ui::PreferencesPanel> ui_;
    std::shared_ptr<KTPreferencesPanelDelegate> delegate_;
    std::array<QWidget*, 3> views_{};
    std::string currentTuning_;
    QToolBar* toolbar_ = nullptr;
    QActionGroup* toolbarItems_ = nullptr;
    QPointer<QColorDialog> colorPanel_;
    QComboBox* noteNamesPopUp_ = nullptr; // in the general view
    // The check-now button's check while it runs (the button is disabled
    // meanwhile).
    std::unique_ptr<KTVersionManager> checkNow_;
    bool placed_ = false;
    bool reloading_ = false;
    // The custom tunings read for the pop-up, while it is being rebuilt.
    std::optional<std::set<std::string>> listedCustomTunings_;
};
