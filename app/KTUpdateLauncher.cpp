/*
 * Connects the two menu items to their commands and runs the update check at launch. The menu
 * commands are static and need nothing from the launcher, while the check is held in launchCheck_
 * and told to stop before its manager is destroyed.
 */
#include "app/KTUpdateLauncher.h"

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

KTUpdateLauncher::KTUpdateLauncher() = default;

KTUpdateLauncher::~KTUpdateLauncher() {
    if (launchCheck_)
        launchCheck_->stopCheck();
}

void KTUpdateLauncher::checkForUpdatesAtLaunch() {
    if (!KTPreferencesManager::sharedInstance().checkForUpdates())
        return;
    // A repeated call stops the earlier check first, because the assignment below destroys its
    // manager; no more than one check is held at a time.
    if (launchCheck_)
        launchCheck_->stopCheck();
    // alertIfCurrent stays off: the user hears only of a newer build.
    launchCheck_ = std::make_unique<KTVersionManager>(KTVersionManager::downloadPageUrl());
    launchCheck_->getVersion(KTVersionManager::releaseFeedUrl());
}

void KTUpdateLauncher::showAboutBox(QObject* sender) {
    KTAboutController::sharedInstance().showWindow(sender);
}

void KTUpdateLauncher::visitWebsite() {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(KTVersionManager::homePageUrl())));
}
