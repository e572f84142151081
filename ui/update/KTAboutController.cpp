#include "ui/update/KTAboutController.h"

#include "framework/KTBundle.h"
#include "framework/KTFormat.h"
#include "framework/KTLocalizedString.h"
#include "ui_AboutBox.h"
#include "update/KTVersionManager.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

namespace {

KTAboutController* instance = nullptr;

void open(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

} // namespace

KTAboutController& KTAboutController::sharedInstance() {
    if (!instance) {
        instance = new KTAboutController;
        // Widgets must go before the application object does; in a run
        // without an event loop (tests) the box simply lives to the end.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete instance;
            instance = nullptr;
        });
    }
    instance->window();
    return *instance;
}

KTAboutController::KTAboutController() = default;
KTAboutController::~KTAboutController() = default;

QDialog* KTAboutController::window() {
    if (window_)
        return window_.get();
    window_ = std::make_unique<QDialog>();
    ui_ = std::make_unique<Ui::AboutBox>();
    ui_->setupUi(window_.get());
    window_->setFocusPolicy(Qt::StrongFocus);
    versionField_ = ui_->versionField;
    for (QPushButton* link : {ui_->supportLink, ui_->homePageLink})
        connect(link, &QPushButton::clicked, this, [this, link] { doWeb(link); });
    awakeFromNib();
    return window_.get();
}

void KTAboutController::awakeFromNib() {
    const std::string version =
        KTBundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString");
    versionField_->setText(
        QString::fromStdString(KTFormat(KTLocalizedString("Version: %@"), version)));
}

void KTAboutController::showWindow(QObject*) {
    // The addresses are settings: show the ones the links open now.
    ui_->supportLink->setToolTip(QString::fromStdString(KTVersionManager::supportMail()));
    ui_->homePageLink->setToolTip(QString::fromStdString(KTVersionManager::homePageUrl()));
    window_->show();
    // The box itself holds the focus, so that no link opens underlined
    // twice; Tab reaches the links.
    window_->setFocus();
    window_->raise();
    window_->activateWindow();
}

void KTAboutController::doWeb(QObject* sender) {
    bool hasTag = false;
    const int tag = sender ? sender->property("tag").toInt(&hasTag) : -1;
    if (!hasTag)
        return;
    if (tag == 0)
        open(KTVersionManager::supportMailUrl());
    else if (tag == 1)
        open(KTVersionManager::homePageUrl());
}
