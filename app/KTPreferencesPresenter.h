#pragma once
// The preferences window: opened from the application menu, it tells a
// delegate about changes to the running analysis. The one window of the run
// goes when its owner releases it. Main thread only.
#include <QObject>
#include <memory>

class KTPreferencesPanelDelegate;
class QAction;

class KTPreferencesPresenter : public QObject {
public:
    // The window's changes go to `target` while it exists: the window holds
    // its delegate strongly, and must not keep the target alive.
    void attach(QAction* preferencesItem, std::weak_ptr<KTPreferencesPanelDelegate> target);
    void showPreferencesPanel();
    static void closePreferencesPanel();

private:
    std::weak_ptr<KTPreferencesPanelDelegate> target_;
};
