#pragma once
// Diagnostic log, on stderr. Two kinds of entries:
// - Warnings and errors a user should see (a tuning file that is skipped, an
//   input device that fails, an update check that fails) are written at
//   every log level. Each belongs to a Qt logging category ("fretly.audio",
//   "fretly.update", ...) whose warnings are on by default, so QT_LOGGING_RULES
//   can silence them ("fretly.update.warning=false", "fretly.*.warning=false").
// - Detail carries a level; the preference "logLevel" decides which is
//   written: it is kept in an atomic that every change of the user defaults
//   refreshes, so a change counts from the next message on and a call costs
//   no lock. 0 or a negative level turns the detail off.
// Safe to call from any thread.
#include "framework/KTFormat.h"

#include <functional>
#include <string>

bool ShouldLog(int level);

enum class KTLogCategory { app, audio, analysis, tuning, prefs, update, views };

// "fretly.audio" and so on.
const char* KTLogCategoryName(KTLogCategory category);
// Whether the category's warnings are written (Qt's logging rules).
bool ShouldWarn(KTLogCategory category);

// Writes one entry: timestamp, process name, pid, thread id and the message.
void KTLogWrite(const std::string& message);

// Replaces where entries go (stderr by default); tests capture them. An empty
// function restores stderr. The sink receives the whole formatted line.
using KTLogSink = std::function<void(const std::string& line)>;
void KTSetLogSink(KTLogSink sink);

template <typename... Args>
void KTLogWithLogLevel(int level, std::string_view format, const Args&... args) {
    if (!ShouldLog(level))
        return;
    KTLogWrite(KTFormat(format, args...));
}

template <typename... Args> void KTLog(std::string_view format, const Args&... args) {
    KTLogWithLogLevel(1, format, args...);
}

template <typename... Args> void KTLogErrors(std::string_view format, const Args&... args) {
    KTLogWithLogLevel(2, format, args...);
}

// A warning of `category`, written whatever the log level: one entry
// "fretly.audio: warning: message".
template <typename... Args>
void KTLogWarning(KTLogCategory category, std::string_view format, const Args&... args) {
    if (!ShouldWarn(category))
        return;
    KTLogWrite(std::string(KTLogCategoryName(category)) +
               ": warning: " + KTFormat(format, args...));
}
