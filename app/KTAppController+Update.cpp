// The update check at launch, the about box and the website command.
#include "app/KTAppController.h"
#include "framework/KTThread.h"
#include "prefs/KTPreferencesManager.h"
#include "ui/update/KTAboutController.h"
#include "ui_MainWindow.h"
#include "update/KTVersionManager.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

void KTAppController::connectUpdateControls() {
    ui_->aboutMenuItem->setEnabled(true);
    connect(ui_->aboutMenuItem, &QAction::triggered, this,
            [this] { showAboutBox(ui_->aboutMenuItem); });
}

void KTAppController::checkForUpdatesAtLaunch() {
    if (!KTPreferencesManager::sharedInstance().checkForUpdates())
        return;
    // Silent unless a newer build exists: alertIfCurrent stays off. The
    // addresses are read here, on the main thread, for the thread to use.
    KTVersionManager manager(KTVersionManager::downloadPageUrl());
    KTDetachNewThread([manager, server = KTVersionManager::webServer(),
                       feed = KTVersionManager::releaseFeedUrl()]() mutable {
        getNewVersionThreaded(manager, server, feed);
    });
}

void KTAppController::getNewVersionThreaded(KTVersionManager& manager, const std::string& server,
                                            const std::string& feedUrl) {
    if (KTVersionManager::versionServerReachable(server))
        manager.getVersion(feedUrl);
}

void KTAppController::showAboutBox(QObject* sender) {
    KTAboutController::sharedInstance().showWindow(sender);
}

void KTAppController::visitWebsite() {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(KTVersionManager::homePageUrl())));
}
