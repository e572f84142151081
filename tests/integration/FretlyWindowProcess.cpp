/*
 * Runs the child through spawnChild() and then watches it only by polling. Both output streams
 * land in a log file inside a private temporary folder, and the waiting methods read that file
 * again on each round. running() is the one place that reaps the child and fills in status_;
 * waitForLine(), waitForExit() and the destructor all go through it, so pid_ and status_ stay in
 * step.
 */
#include "FretlyWindowProcess.h"

#include "tests/support/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

} // namespace

// mkdtemp fills in the X's in place. When it fails, dir_ stays empty, which start() reports as
// false.
FretlyWindowProcess::FretlyWindowProcess() {
    char pattern[] = "/tmp/fretly-app-XXXXXX";
    if (mkdtemp(pattern))
        dir_ = pattern;
}

FretlyWindowProcess::~FretlyWindowProcess() {
    // A reaped child's PID may be given to another process, so the kill happens only while
    // running() still finds the child unreaped. Waiting afterwards keeps the folder in place until
    // the child has stopped writing to it.
    if (running()) {
        ::kill(pid_, SIGKILL);
        waitForExit(10s);
    }
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

bool FretlyWindowProcess::start(const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment) {
    if (dir_.empty())
        return false;
    std::vector<std::string> overrides = privateHomeEnvironment(dir_);
    // Makes Qt use X11 even in a Wayland session, since the tests look for the windows on an X
    // display.
    overrides.push_back("QT_QPA_PLATFORM=xcb");
    overrides.insert(overrides.end(), environment.begin(), environment.end());
    auto env = environmentWith(overrides);
    // No update check against the real server unless the test asks for one
    // (its own -checkForUpdates comes later and wins).
    std::vector<std::string> argv{FRETLY_EXECUTABLE, "-checkForUpdates", "NO"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    pid_ = spawnChild(
        argv, env,
        {.stdoutPath = dir_ + "/log", .stderrPath = dir_ + "/log", .appendStdout = true});
    return pid_ > 0;
}

std::vector<std::string> FretlyWindowProcess::logLines() const {
    std::ifstream in(dir_ + "/log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FretlyWindowProcess::logTail(size_t count) const {
    const auto lines = logLines();
    std::string tail;
    // With 100 lines and a count of 40 this starts at 60. The comparison comes first because the
    // unsigned subtraction would wrap for a log shorter than `count`.
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
    return tail;
}

std::optional<size_t>
FretlyWindowProcess::waitForLine(const std::function<bool(const std::string&)>& match,
                                 std::chrono::milliseconds timeout, size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Carries over between polls, so each line is offered to `match` once although the log is read
    // anew every time.
    size_t next = from;
    for (;;) {
        // Read after checking whether it ended, so that its last lines count.
        const bool alive = running();
        const auto lines = logLines();
        for (; next < lines.size(); ++next)
            if (match(lines[next]))
                return next;
        if (!alive || std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(50ms);
    }
}

bool FretlyWindowProcess::running() {
    // The test for a PID of 0 or less also matters to waitpid, which would take -1 as any child of
    // this process.
    if (pid_ <= 0 || status_)
        return false;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0)
        return true;
    if (r != pid_)
        status_ = -1; // reaped elsewhere: its status is lost
    else
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

std::optional<int> FretlyWindowProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
    return status_;
}

// Only the first occurrence of `label` counts. strtod skips the blank after it and leaves `end` at
// `start` when no number follows.
std::optional<double> numberAfter(const std::string& line, const std::string& label) {
    const size_t at = line.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    const char* start = line.c_str() + at + label.size();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start)
        return std::nullopt;
    return value;
}
