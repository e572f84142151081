#pragma once
// Child processes of the tests (daemons, X servers, the fretly executable),
// started with posix_spawn and stopped by their PID.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// The environment of this process with `overrides` ("NAME=value") put in.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides);

// Overrides that give a process a home of its own below `folder`: HOME
// (folder/home), the XDG config, data, cache and state folders inside it and
// a runtime folder (folder/run, mode 0700). Creates the folders.
std::vector<std::string> privateHomeEnvironment(const std::string& folder);

// Where a child's output goes. Standard input is always /dev/null.
struct ChildOutput {
    std::string stdoutPath = "/dev/null";
    std::string stderrPath = "/dev/null"; // the same path as stdout shares its file
    bool appendStdout = false;
    int closeInChild = -1; // a descriptor of ours the child must not keep
};

// Starts `argv` (looked up in PATH) with `environment`; -1 when it cannot.
pid_t spawnChild(std::vector<std::string> argv, std::vector<std::string> environment,
                 const ChildOutput& output = {});

// Waits up to `timeout` for `pid` to end; true when it ended (and was
// reaped), with its wait status in `status`.
bool reap(pid_t pid, std::chrono::milliseconds timeout, int* status = nullptr);

// SIGTERM, then SIGKILL when it has not ended within `grace`.
void terminateChild(pid_t pid, std::chrono::milliseconds grace = std::chrono::seconds(5));
