#pragma once
// The check marks and the enabling of the menu items that show state: the
// mode, the strings, the log levels and tuning in the icon. Applied to every
// such item at once after each change, so that shortcuts act on the current
// state whether or not a menu was opened, and to a menu as it opens. Main
// thread only.
#include <QObject>
#include <functional>
#include <map>

class QAction;
class QMenu;

class KTMenuState : public QObject {
public:
    enum class Kind { ToggleMode, SelectString, LogLevel, IconTuning };
    // The state the items show, asked each time they are validated.
    struct State {
        std::function<bool()> automatic;
        std::function<unsigned()> selectedString;
        std::function<bool()> iconTuning;
    };
    explicit KTMenuState(State state) : state_(std::move(state)) {}

    void track(QAction* item, Kind kind) { kinds_[item] = kind; }
    // Each log-level item of `menu` sets the level in its "tag".
    void addLogLevelMenu(QMenu* menu);
    // Validates the items of `menu` each time it opens.
    void validateOnShow(QMenu* menu);

    // Sets the item's check mark; answers whether it is enabled.
    bool validateMenuItem(QAction* item) const;
    void updateMenuState() const;
    void takeLogLevelFromSendertag(QObject* sender) const;

private:
    void validateMenu(QMenu* menu) const;

    State state_;
    std::map<QAction*, Kind> kinds_;
};
