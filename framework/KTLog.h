#pragma once
// Diagnostic log. Messages carry a level; the preference "logLevel" decides
// which are written: it is kept in an atomic that every change of the user
// defaults refreshes, so a change counts from the next message on and a
// call costs no lock. 0 or a negative level turns logging off. Safe to call
// from any thread.
#include "framework/KTFormat.h"

#include <functional>
#include <string>

bool ShouldLog(int level);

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
