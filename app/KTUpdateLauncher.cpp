#include "app/KTUpdateLauncher.h"

#include "framework/KTThread.h"
#include "prefs/KTPreferencesManager.h"
#include "ui/update/KTAboutController.h"
#include "update/KTVersionManager.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

void KTUpdateLauncher::attach(QAction* aboutItem, QAction* websiteItem) {
    aboutItem->setEnabled(true);
    connect(aboutItem, &QAction::triggered, this, [aboutItem] { showAboutBox(aboutItem); });
    connect(websiteItem, &QAction::triggered, this, [] { visitWebsite(); });
}

void KTUpdateLauncher::checkForUpdatesAtLaunch() {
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

void KTUpdateLauncher::getNewVersionThreaded(KTVersionManager& manager, const std::string& server,
                                             const std::string& feedUrl) {
    if (KTVersionManager::versionServerReachable(server))
        manager.getVersion(feedUrl);
}

void KTUpdateLauncher::showAboutBox(QObject* sender) {
    KTAboutController::sharedInstance().showWindow(sender);
}

void KTUpdateLauncher::visitWebsite() {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(KTVersionManager::homePageUrl())));
}
