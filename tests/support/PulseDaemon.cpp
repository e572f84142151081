/*
 * Runs a pulseaudio child out of one temporary folder, which the constructor makes and the
 * destructor removes after stopping the child. start() writes the daemon's script there, spawns it
 * and polls with pactl until it answers. The socket path, the script, the logs and the clients'
 * --server argument all derive from dir_, so they agree with each other. pid_ is the shared state:
 * it is positive while there is a child to signal and goes back to -1 once that child is dealt
 * with.
 */
#include "tests/support/PulseDaemon.h"

#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

PulseDaemon::PulseDaemon() {
    // mkdtemp fills in the X's in place, so this must be a writable array. If it fails, dir_ stays
    // empty: start() then refuses and the destructor removes nothing.
    char pattern[] = "/tmp/fretly-pulse-XXXXXX";
    if (mkdtemp(pattern))
        dir_ = pattern;
}

PulseDaemon::~PulseDaemon() {
    stop();
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

void PulseDaemon::writeScript() const {
    std::ofstream pa(dir_ + "/test.pa");
    pa << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << dir_ << "/native\n"
       << "load-module module-null-sink sink_name=fretly_null rate=48000 channels=2\n"
       << "load-module module-sine-source source_name=fretly_sine rate=48000 frequency=110\n"
       << "load-module module-pipe-source source_name=fretly_pipe file=" << pipePath()
       << " format=float32le rate=48000 channels=1\n";
}

bool PulseDaemon::start() {
    if (dir_.empty()) {
        error_ = "no temporary folder";
        return false;
    }
    std::vector<std::string> environment = privateHomeEnvironment(dir_);
    environment.push_back("PULSE_RUNTIME_PATH=" + dir_ + "/run/pulse");
    std::error_code ignored;
    std::filesystem::remove(dir_ + "/native", ignored); // left by a daemon that was killed
    writeScript();
    // No systemd, D-Bus or realtime scheduling here; as root the daemon
    // warns that it is not meant for root and runs on.
    pid_ = spawnChild({"pulseaudio", "-n", "-F", dir_ + "/test.pa", "--daemonize=no",
                       "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                       "--realtime=no", "--high-priority=no", "--log-target=stderr"},
                      environmentWith(environment), {.stderrPath = dir_ + "/daemon.log"});
    if (pid_ < 0) {
        error_ = "cannot run pulseaudio: " + std::string(std::strerror(errno));
        return false;
    }
    setenv("PULSE_SERVER", server().c_str(), 1);
    if (waitUntilAnswering())
        return true;
    error_ = "pulseaudio did not come up; its log:\n" + readFile(dir_ + "/daemon.log");
    stop();
    return false;
}

bool PulseDaemon::waitUntilAnswering() {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline) {
        // A zero wait only asks whether the daemon has already ended. If so it has been collected
        // here, and clearing pid_ keeps the stop() in start() from signalling a number the system
        // may have given to another process.
        if (reap(pid_, 0ms)) {
            pid_ = -1;
            return false;
        }
        // The deadline is checked only between tries, and one pactl call can itself take 10
        // seconds, so the whole wait can run past 15.
        if (pactl({"info"}) == 0)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

void PulseDaemon::stop() {
    if (pid_ <= 0)
        return;
    terminateChild(pid_);
    pid_ = -1;
}

void PulseDaemon::kill() {
    // Without this check a pid_ of -1 would reach ::kill, where -1 addresses every process this
    // user may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    reap(pid_, 5000ms);
    pid_ = -1;
}

int PulseDaemon::pactl(const std::vector<std::string>& arguments, std::string* output) const {
    std::vector<std::string> argv{"pactl", "--server=" + server()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::string out = dir_ + "/pactl.out";
    const pid_t pid = spawnChild(argv, environmentWith(privateHomeEnvironment(dir_)),
                                 {.stdoutPath = out, .stderrPath = dir_ + "/pactl.log"});
    int status = 0;
    if (pid < 0)
        return -1;
    // A pactl that hangs is killed and collected, and reads as -1, like one that could not be
    // spawned or was ended by a signal.
    if (!reap(pid, 10000ms, &status)) {
        ::kill(pid, SIGKILL);
        reap(pid, 5000ms);
        return -1;
    }
    if (output)
        *output = readFile(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
