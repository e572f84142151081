#pragma once
// What the preferences window tells its delegate (the application
// controller) about changes that affect the running analysis. Every
// operation is optional: the defaults do nothing. Main thread only.
class KTPreferencesPanelDelegate {
public:
    virtual ~KTPreferencesPanelDelegate() = default;

    // Another tuning was chosen and stored as "tuningName".
    virtual void tuningDidChange() {}
    // The six targets are to be shifted by `steps` (not stored).
    virtual void detunedStepsChanged(float /*steps*/) {}
    virtual void minAmplitudeChanged(float /*value*/) {}
    virtual void minHarmonicChanged(float /*value*/) {}
};
