/*
 * Starts, waits for and stops the child processes that tests use. A caller builds the environment,
 * passes it to spawnChild and later hands the PID to reap or terminateChild. Once a child has been
 * reaped its PID may be used again by the system, so it must not be signalled after that.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> env(overrides);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Comparing up to and including the "=" matches whole names: "PATH=" is no prefix of
        // "PATHEXT=x".
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool overridden = false;
        for (const auto& o : overrides)
            overridden = overridden || o.rfind(key, 0) == 0;
        if (!overridden)
            env.push_back(entry);
    }
    return env;
}

std::vector<std::string> privateHomeEnvironment(const std::string& folder) {
    const std::string home = folder + "/home", run = folder + "/run";
    const std::vector<std::pair<const char*, std::string>> folders{
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_DATA_HOME", home + "/.local/share"},
        {"XDG_CACHE_HOME", home + "/.cache"},
        {"XDG_STATE_HOME", home + "/.local/state"},
        {"XDG_RUNTIME_DIR", run}};
    std::vector<std::string> overrides;
    std::error_code ignored;
    for (const auto& [name, path] : folders) {
        std::filesystem::create_directories(path, ignored);
        overrides.push_back(std::string(name) + "=" + path);
    }
    chmod(run.c_str(), 0700); // the XDG rule for the runtime folder
    return overrides;
}

pid_t spawnChild(std::vector<std::string> argv, std::vector<std::string> environment,
                 const ChildOutput& output) {
    // The child carries out these actions in the order in which they are added, before the program
    // starts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output.closeInChild >= 0)
        posix_spawn_file_actions_addclose(&actions, output.closeInChild);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &actions, 1, output.stdoutPath.c_str(),
        O_WRONLY | O_CREAT | (output.appendStdout ? O_APPEND : O_TRUNC), 0600);
    // Sharing one open file keeps one write position. Opened twice, the two streams could
    // overwrite each other's text. Descriptor 1 must already be open at this point.
    if (output.stderrPath == output.stdoutPath)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, output.stderrPath.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The pointers lead into the by-value parameters, which live until the spawn call has
    // returned.
    auto args = pointers(argv);
    auto envp = pointers(environment);
    pid_t pid = -1;
    // The call returns an error number instead of setting errno, and `pid` has no defined value
    // after a failure.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Polls every 10 ms because waitpid has no timeout of its own. The loop checks before it looks at
// the clock, so a timeout of 0 still asks once.
bool reap(pid_t pid, std::chrono::milliseconds timeout, int* status) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int s = 0;
    do {
        const pid_t r = waitpid(pid, &s, WNOHANG);
        // ECHILD means there is no such child left to wait for, which counts as ended.
        if (r == pid || (r < 0 && errno == ECHILD)) {
            if (status)
                *status = s;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

void terminateChild(pid_t pid, std::chrono::milliseconds grace) {
    // To kill, 0 means the caller's process group and -1 every process it may signal, so a failed
    // spawn's -1 must stop here.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    if (!reap(pid, grace)) {
        ::kill(pid, SIGKILL);
        // Collects the killed child so that it does not stay behind as a zombie.
        reap(pid, grace);
    }
}
