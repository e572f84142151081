/*
 * Decides from the environment whether a window can open at all, and catches the case where a
 * display is named but doesn't answer. The guard swaps in a Qt message handler that stores the
 * platform plugin's messages, then uses them to tell an unreachable display from another fatal
 * failure. The handler is a plain function, so its state is file-wide and only one guard may live
 * at a time.
 */
#include "cli/KTWindowDisplay.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;
// The platform plugin's messages held back while the guard lives.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
// Non-null exactly while a guard lives.
QList<HeldMessage>* heldMessages = nullptr;

// A variable set to an empty text counts as not set.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromPlatform = context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0;
    const bool displayUnreachable =
        heldMessages && std::any_of(heldMessages->begin(), heldMessages->end(), [](auto& m) {
            return m.text.contains("could not connect to display", Qt::CaseInsensitive);
        });
    // After this replay the fatal message still goes on to the previous handler below.
    if (type == QtFatalMsg && !displayUnreachable && heldMessages) {
        // Another failure of the plugin: say what the plugin said.
        for (const HeldMessage& m : *heldMessages)
            std::fprintf(stderr, "%s\n", qPrintable(m.text));
    } else if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        const std::string reason =
            isSet("DISPLAY") ? std::string("the display '") + display + "' does not answer"
                             : std::string("no display answers");
        std::fprintf(stderr, "fretly: %s\n", KTNoDisplayMessage(reason).c_str());
        std::fflush(stderr);
        // Returning from a fatal message would let Qt abort the process. _Exit runs no destructors
        // or exit handlers.
        std::_Exit(1);
    }
    if (fromPlatform && heldMessages && type != QtFatalMsg) {
        heldMessages->append({type, message});
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::optional<std::string> KTMissingDisplayReason() {
    // A chosen Qt platform may need no display, such as "offscreen", so it counts as an answer
    // here.
    if (isSet("QT_QPA_PLATFORM") || isSet("WAYLAND_DISPLAY") || isSet("DISPLAY"))
        return std::nullopt;
    return "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
}

std::string KTNoDisplayMessage(const std::string& reason) {
    return "cannot open the tuner window: " + reason + "; 'fretly --listen' tunes in the terminal";
}

KTDisplayConnectionGuard::KTDisplayConnectionGuard() {
    // The list must exist before the handler that fills it is installed.
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(guardHandler);
}

KTDisplayConnectionGuard::~KTDisplayConnectionGuard() {
    // The handler goes before the list it appends to. Messages still held are dropped unprinted.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    delete heldMessages;
    heldMessages = nullptr;
}
