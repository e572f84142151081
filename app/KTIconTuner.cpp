#include "app/KTIconTuner.h"

#include "framework/KTBundle.h"
#include "prefs/KTPreferencesManager.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <cmath>
#include <iterator>

namespace {

// The sizes task bars, docks and Alt+Tab ask for; each is scaled from the
// 256-pixel image once per change rather than by every reader. The icon
// that follows the readings leaves out 256, which only large docks use: the
// sizes travel to the X server and to every task bar with each change
// (98 KB rather than 360 KB).
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kTuningIconSizes = 6;

// The images never change while the application runs.
const QImage& lineImage() {
    static const QImage image = KTBundle::imageNamed("Line");
    return image;
}
const QImage& lineBackgroundImage() {
    static const QImage image = KTBundle::imageNamed("FretlyLine");
    return image;
}

bool lineInRange(float steps) {
    return !(steps > 1.0f || steps < -1.0f) && !std::isnan(steps);
}

} // namespace

KTIconTuner::KTIconTuner(std::function<void()> changed) : changed_(std::move(changed)) {}

KTIconTuner::~KTIconTuner() = default;

void KTIconTuner::buildTrayMenu(const QAction* modeItem, const std::array<QAction*, 6>& stringItems,
                                QAction* quitItem) {
    trayMenu_ = std::make_unique<QMenu>();
    trayModeItem_ = trayMenu_->addAction(modeItem->text());
    trayModeItem_->setCheckable(true);
    trayMenu_->addSeparator();
    for (int i = 0; i < 6; ++i) {
        QAction* item = trayMenu_->addAction(stringItems[size_t(i)]->text());
        item->setCheckable(true);
        item->setProperty("tag", i);
        trayStringItems_[size_t(i)] = item;
    }
    trayMenu_->addSeparator();
    trayMenu_->addAction(quitItem);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
        trayIcon_->setContextMenu(trayMenu_.get());
        trayIcon_->setToolTip("Fretly");
        trayIcon_->show();
    }
}

void KTIconTuner::setIsInDockTuning(bool flag) {
    if (flag == isInDockTuning_)
        return;
    // The worker knows nothing of the icon: results are drawn into it as they
    // arrive, so the loop goes on undisturbed.
    isInDockTuning_ = flag;
    if (!flag)
        restoreApplicationIcon();
    KTPreferencesManager::sharedInstance().setIsDockTuningEnabled(flag);
    changed_();
}

QPointF KTIconTuner::lineOriginForSteps(float steps, const QSizeF& line, const QSizeF& background) {
    // The line image's lower-left corner stands 0.5 * H * steps above the
    // background's lower-left corner; widget y grows downwards.
    const double lift = 0.5 * line.height() * double(steps);
    return {0.0, background.height() - line.height() - lift};
}

QImage KTIconTuner::composeIcon(const QImage& background, const QImage& line, float steps) {
    QImage icon = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!lineInRange(steps))
        return icon;
    QPainter painter(&icon);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.drawImage(lineOriginForSteps(steps, line.size(), icon.size()), line);
    return icon;
}

QImage KTIconTuner::appIconWithSteps(float steps) {
    return composeIcon(lineBackgroundImage(), lineImage(), steps);
}

int KTIconTuner::iconLinePosition(float steps) {
    if (!lineInRange(steps))
        return kNoLine;
    return int(std::lround(0.5 * lineImage().height() * double(steps)));
}

void KTIconTuner::drawApplicationIconForSteps(float steps) {
    const int position = iconLinePosition(steps);
    if (shownIconLinePosition_ == position)
        return;
    shownIconLinePosition_ = position;
    setApplicationIcon(applicationIconForSteps(steps));
}

void KTIconTuner::restoreApplicationIcon() {
    shownIconLinePosition_.reset();
    setApplicationIcon(iconWithSizes(KTBundle::imageNamed("Fretly"), std::size(kIconSizes)));
}

QIcon KTIconTuner::iconWithSizes(const QImage& image, size_t sizes) {
    QIcon icon;
    for (size_t i = 0; i < sizes && i < std::size(kIconSizes); ++i)
        icon.addPixmap(QPixmap::fromImage(image.scaled(
            kIconSizes[i], kIconSizes[i], Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

QIcon KTIconTuner::applicationIconForSteps(float steps) {
    return iconWithSizes(appIconWithSteps(steps), kTuningIconSizes);
}

void KTIconTuner::setApplicationIcon(const QIcon& icon) {
    QApplication::setWindowIcon(icon);
    if (trayIcon_)
        trayIcon_->setIcon(icon);
}
