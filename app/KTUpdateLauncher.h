#pragma once
// The update check at launch, the about box and the website command. The
// launch check runs on a detached thread that touches nothing of the window
// or the controller, so either may go while it runs; everything else is on
// the main thread.
#include <QObject>
#include <string>

class KTVersionManager;
class QAction;

class KTUpdateLauncher : public QObject {
public:
    // Connects the Fretly menu's "About" and "Fretly Website" items.
    void attach(QAction* aboutItem, QAction* websiteItem);

    // Starts the launch check when "checkForUpdates" is on.
    void checkForUpdatesAtLaunch();
    // The launch check's thread body: reads the feed when the server resolves.
    static void getNewVersionThreaded(KTVersionManager& manager, const std::string& server,
                                      const std::string& feedUrl);
    static void showAboutBox(QObject* sender);
    static void visitWebsite();
};
