#pragma once
// Modal alert panels. The answer tells the button: default 1, alternate 0,
// other -1. The GUI installs a presenter that shows a QMessageBox; tests
// install a script of answers and read back what was shown.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class KTAlertStyle { Warning, Critical, Informational };

struct KTAlert {
    KTAlertStyle style = KTAlertStyle::Warning;
    std::string title;
    std::string message;
    std::string defaultButton; // empty means "OK"
    std::string alternateButton;
    std::string otherButton;
    // The answer when the box is closed without a button (Escape, the title
    // bar's close button). None: the alternate button's, else the default's.
    std::optional<int> escapeReturn = std::nullopt;
};

inline constexpr int KTAlertDefaultReturn = 1;
inline constexpr int KTAlertAlternateReturn = 0;
inline constexpr int KTAlertOtherReturn = -1;

namespace KTAlertPanel {
using Presenter = std::function<int(const KTAlert&)>;
// Main thread only. Without a presenter an alert is logged and answered 1.
void setPresenter(Presenter presenter);
int run(const KTAlert& alert);

// Test helper: answers the next alerts from `answers` (then 1) and records them.
struct Script {
    std::deque<int> answers;
    std::vector<KTAlert> shown;
};
void installScript(Script* script); // nullptr removes it
} // namespace KTAlertPanel

int KTRunAlertPanel(const std::string& title, const std::string& message,
                    const std::string& defaultButton, const std::string& alternateButton = {},
                    const std::string& otherButton = {});
int KTRunCriticalAlertPanel(const std::string& title, const std::string& message,
                            const std::string& defaultButton,
                            const std::string& alternateButton = {},
                            const std::string& otherButton = {});
int KTRunInformationalAlertPanel(const std::string& title, const std::string& message,
                                 const std::string& defaultButton,
                                 const std::string& alternateButton = {},
                                 const std::string& otherButton = {});
