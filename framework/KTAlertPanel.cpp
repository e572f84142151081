/*
 * Routes an alert to whatever can answer it and returns the number of the chosen button. The three
 * panel functions differ only in style and pass through runStyled into run, which tries the
 * installed script first, then the presenter, and last the log. Script and presenter are plain
 * variables without a lock, so installing and running must stay on one thread.
 */
#include "framework/KTAlertPanel.h"

#include "framework/KTLog.h"

namespace {
KTAlertPanel::Presenter presenter;
// Not owned: the caller keeps the script alive until it installs nullptr or another one.
KTAlertPanel::Script* script = nullptr;

int runStyled(KTAlertStyle style, const std::string& title, const std::string& message,
              const std::string& def, const std::string& alt, const std::string& other) {
    // escapeReturn is left out of the braces and so keeps its default of none.
    return KTAlertPanel::run({style, title, message, def, alt, other});
}
} // namespace

namespace KTAlertPanel {

void setPresenter(Presenter p) {
    presenter = std::move(p);
}

void installScript(Script* s) {
    script = s;
}

int run(const KTAlert& alert) {
    if (script) {
        // Recorded before an answer is picked, so alerts beyond the end of the answers are kept
        // too. With answers {0}, two alerts return 0 and then 1.
        script->shown.push_back(alert);
        if (script->answers.empty())
            return KTAlertDefaultReturn;
        const int answer = script->answers.front();
        script->answers.pop_front();
        return answer;
    }
    if (presenter)
        return presenter(alert);
    KTLogWrite("Alert: " + alert.title + ": " + alert.message);
    return KTAlertDefaultReturn;
}

} // namespace KTAlertPanel

int KTRunAlertPanel(const std::string& title, const std::string& message,
                    const std::string& defaultButton, const std::string& alternateButton,
                    const std::string& otherButton) {
    return runStyled(KTAlertStyle::Warning, title, message, defaultButton, alternateButton,
                     otherButton);
}

int KTRunCriticalAlertPanel(const std::string& title, const std::string& message,
                            const std::string& defaultButton, const std::string& alternateButton,
                            const std::string& otherButton) {
    return runStyled(KTAlertStyle::Critical, title, message, defaultButton, alternateButton,
                     otherButton);
}

int KTRunInformationalAlertPanel(const std::string& title, const std::string& message,
                                 const std::string& defaultButton,
                                 const std::string& alternateButton,
                                 const std::string& otherButton) {
    return runStyled(KTAlertStyle::Informational, title, message, defaultButton, alternateButton,
                     otherButton);
}
