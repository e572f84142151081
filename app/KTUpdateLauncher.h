#pragma once
// The update check at launch, the about box and the website command. The
// launcher owns the launch check: its worker (the version manager's, which
// resolves and downloads with libcurl) is stopped and joined when the
// application begins to quit and, at the latest, when the launcher goes.
// Main thread.
#include <QObject>
#include <memory>
#include <string>

class KTVersionManager;
class QAction;

class KTUpdateLauncher : public QObject {
public:
    KTUpdateLauncher();
    ~KTUpdateLauncher() override;

    // Connects the Fretly menu's "About" and "Fretly Website" items.
    void attach(QAction* aboutItem, QAction* websiteItem);

    // Starts the launch check when "checkForUpdates" is on: silent unless a
    // newer build exists (a failure is only logged).
    void checkForUpdatesAtLaunch();
    // The launch check, while there is one (tests).
    const KTVersionManager* launchCheck() const { return launchCheck_.get(); }
    static void showAboutBox(QObject* sender);
    static void visitWebsite();

private:
    std::unique_ptr<KTVersionManager> launchCheck_;
};
