#pragma once
// Tuning in the icon and the tray: while it is on, the window icon (and the
// tray icon where a tray exists) carries a line that rises with a sharp tone
// and falls with a flat one, within one step either way. The tray's menu
// repeats the mode and string items of the Tuning menu. Main thread only.
#include <QObject>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class QAction;
class QIcon;
class QImage;
class QMenu;
class QPointF;
class QSizeF;
class QSystemTrayIcon;

class KTIconTuner : public QObject {
public:
    // `changed`: tuning in the icon was switched on or off.
    explicit KTIconTuner(std::function<void()> changed);
    ~KTIconTuner() override;

    // The tray menu: items titled as `modeItem` and the `stringItems` (their
    // "tag" the string), and `quitItem`; shown in the tray where one exists.
    void buildTrayMenu(const QAction* modeItem, const std::array<QAction*, 6>& stringItems,
                       QAction* quitItem);
    QMenu* trayMenu() const { return trayMenu_.get(); }
    QAction* trayModeItem() const { return trayModeItem_; }
    const std::array<QAction*, 6>& trayStringItems() const { return trayStringItems_; }

    bool isInDockTuning() const { return isInDockTuning_; }
    void setIsInDockTuning(bool flag);
    void toggleDockTuning() { setIsInDockTuning(!isInDockTuning_); }

    // The icon for a deviation: "FretlyLine" with "Line" drawn over it, raised
    // by half the line image's height per step, or without the line beyond
    // one step either way.
    static QImage appIconWithSteps(float steps);
    static QImage composeIcon(const QImage& background, const QImage& line, float steps);
    // Where `composeIcon` puts the line image's top-left corner.
    static QPointF lineOriginForSteps(float steps, const QSizeF& line, const QSizeF& background);
    // The window icon for a deviation, at the sizes task bars ask for.
    static QIcon applicationIconForSteps(float steps);
    // Makes the icon for `steps` the window and tray icon; does nothing while
    // the line would land on the pixel it is shown at already.
    void drawApplicationIconForSteps(float steps);
    void restoreApplicationIcon();

private:
    void setApplicationIcon(const QIcon& icon);
    // The icon from `image` at the first `sizes` of the sizes it is shown at.
    static QIcon iconWithSizes(const QImage& image, size_t sizes);
    // The line's offset in whole pixels, or kNoLine; the icon is redrawn only when it changes.
    static constexpr int kNoLine = std::numeric_limits<int>::min();
    static int iconLinePosition(float steps);

    std::function<void()> changed_;
    std::unique_ptr<QMenu> trayMenu_;
    QAction* trayModeItem_ = nullptr;
    std::array<QAction*, 6> trayStringItems_{};
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    std::optional<int> shownIconLinePosition_;
    bool isInDockTuning_ = false;
};
