#pragma once
// Captures log messages (without the timestamp and process prefix) with the
// log level set in a temporary defaults store.
#include "framework/KTLog.h"
#include "tests/support/TestDefaults.h"

#include <string>
#include <vector>

class LogCapture {
public:
    explicit LogCapture(int level) {
        store_.defaults().setInteger(level, "logLevel");
        KTSetLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { KTSetLogSink({}); }
    void setLevel(int level) { store_.defaults().setInteger(level, "logLevel"); }
    std::vector<std::string> take() {
        std::vector<std::string> messages;
        for (const std::string& line : lines_)
            messages.push_back(line.substr(line.find("] ") + 2));
        lines_.clear();
        return messages;
    }

private:
    TestDefaults store_;
    std::vector<std::string> lines_;
};
