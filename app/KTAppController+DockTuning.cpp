// Tuning in the icon: while it is on, the window icon (and the tray icon
// where a tray exists) carries a line that rises with a sharp tone and falls
// with a flat one, within one step either way.
#include "app/KTAppController.h"
#include "framework/KTBundle.h"
#include "prefs/KTPreferencesManager.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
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

void KTAppController::toggleDockTuning(QObject*) {
    setIsInDockTuning(!isInDockTuning_);
}

void KTAppController::setIsInDockTuning(bool flag) {
    if (flag == isInDockTuning_)
        return;
    // The worker knows nothing of the icon: results are drawn into it as they
    // arrive, so the loop goes on undisturbed.
    isInDockTuning_ = flag;
    if (!flag)
        restoreApplicationIcon();
    KTPreferencesManager::sharedInstance().setIsDockTuningEnabled(flag);
    updateMenuState();
}

QPointF KTAppController::lineOriginForSteps(float steps, const QSizeF& line,
                                            const QSizeF& background) {
    // The line image's lower-left corner stands 0.5 * H * steps above the
    // background's lower-left corner; widget y grows downwards.
    const double lift = 0.5 * line.height() * double(steps);
    return {0.0, background.height() - line.height() - lift};
}

QImage KTAppController::composeIcon(const QImage& background, const QImage& line, float steps) {
    QImage icon = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!lineInRange(steps))
        return icon;
    QPainter painter(&icon);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    painter.drawImage(lineOriginForSteps(steps, line.size(), icon.size()), line);
    return icon;
}

QImage KTAppController::appIconWithSteps(float steps) {
    return composeIcon(lineBackgroundImage(), lineImage(), steps);
}

int KTAppController::iconLinePosition(float steps) {
    if (!lineInRange(steps))
        return kNoLine;
    return int(std::lround(0.5 * lineImage().height() * double(steps)));
}

void KTAppController::drawApplicationIconForSteps(float steps) {
    const int position = iconLinePosition(steps);
    if (shownIconLinePosition_ == position)
        return;
    shownIconLinePosition_ = position;
    setApplicationIcon(applicationIconForSteps(steps));
}

void KTAppController::restoreApplicationIcon() {
    shownIconLinePosition_.reset();
    setApplicationIcon(iconWithSizes(KTBundle::imageNamed("Fretly"), std::size(kIconSizes)));
}

QIcon KTAppController::iconWithSizes(const QImage& image, size_t sizes) {
    QIcon icon;
    for (size_t i = 0; i < sizes && i < std::size(kIconSizes); ++i)
        icon.addPixmap(QPixmap::fromImage(image.scaled(
            kIconSizes[i], kIconSizes[i], Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

QIcon KTAppController::applicationIconForSteps(float steps) {
    return iconWithSizes(appIconWithSteps(steps), kTuningIconSizes);
}

void KTAppController::setApplicationIcon(const QIcon& icon) {
    QApplication::setWindowIcon(icon);
    if (trayIcon_)
        trayIcon_->setIcon(icon);
}

QAction* KTAppController::dockTuningMenuItem() const {
    return ui_->dockTuningMenuItem;
}
