#pragma once
// The fretly window run as a child process, as a user starts it: with its
// own empty preferences, home and runtime folders (in a temporary folder
// removed afterwards), its log (stderr and stdout) going to a file that the
// test reads while it runs. A file rather than a pipe, so that a chatty log
// level can never fill a pipe and stall the application. Killed by its PID
// if a test leaves it running.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class FretlyWindowProcess {
public:
    FretlyWindowProcess();
    ~FretlyWindowProcess();
    FretlyWindowProcess(const FretlyWindowProcess&) = delete;
    FretlyWindowProcess& operator=(const FretlyWindowProcess&) = delete;

    // `environment` holds "KEY=VALUE" entries put over the inherited ones
    // (DISPLAY, PULSE_SERVER ...).
    bool start(const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment);
    pid_t pid() const { return pid_; }
    const std::string& folder() const { return dir_; }

    std::vector<std::string> logLines() const;
    // The last lines of the log, for failure messages.
    std::string logTail(size_t lines = 40) const;

    // Polls the log until a line at index `from` or later satisfies `match`;
    // its index, or none when the time is up or the process has ended.
    std::optional<size_t> waitForLine(const std::function<bool(const std::string&)>& match,
                                      std::chrono::milliseconds timeout, size_t from = 0);
    // True while the process has not ended.
    bool running();
    // Its exit status, or 128 + signal number when a signal ended it; none
    // when it is still running after `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    std::string dir_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The number after `label` in a log line ("Get Freq: 110.1"), if there is one.
std::optional<double> numberAfter(const std::string& line, const std::string& label);
