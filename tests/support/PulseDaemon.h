#pragma once
// A private PulseAudio daemon for one test: its own runtime, home and
// socket in a temporary folder, so that it neither needs nor touches a
// user's sound server, systemd or D-Bus. It loads a null sink
// ("fretly_null", 48 kHz stereo), a 110 Hz sine source ("fretly_sine",
// 48 kHz mono) and a pipe source ("fretly_pipe", 48 kHz mono float32, fed
// through pipePath()). Started as a child process and stopped by its PID.
// Runs as root too: the daemon only warns then.
#include <string>
#include <sys/types.h>
#include <vector>

class PulseDaemon {
public:
    PulseDaemon();
    ~PulseDaemon();
    PulseDaemon(const PulseDaemon&) = delete;
    PulseDaemon& operator=(const PulseDaemon&) = delete;

    // Starts the daemon and waits until it answers; false with the reason
    // in error(). Also points PULSE_SERVER of this process at it.
    bool start();
    // SIGTERM, then SIGKILL if it has not ended within a few seconds.
    void stop();
    // Ends it at once, as a crash would.
    void kill();
    bool running() const { return pid_ > 0; }

    std::string server() const { return "unix:" + dir_ + "/native"; }
    std::string pipePath() const { return dir_ + "/pipe"; }
    const std::string& error() const { return error_; }

    // Runs pactl against this daemon; its exit status, stdout in `output`.
    int pactl(const std::vector<std::string>& arguments, std::string* output = nullptr) const;

private:
    void writeScript() const;
    bool waitUntilAnswering();

    std::string dir_;
    std::string error_;
    pid_t pid_ = -1;
};
