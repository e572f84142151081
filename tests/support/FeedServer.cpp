/*
 * Runs a Python script as a local web server over a temporary folder, for tests that fetch feeds.
 * The constructor starts the child and waits until the script has written its two port numbers to
 * a file; the destructor stops it. Tests change what is served by writing files below "root" and
 * learn of requests from the child's standard error, kept in "log".
 */
#include "tests/support/FeedServer.h"

#include "tests/support/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {
using namespace std::chrono_literals;
} // namespace

FeedServer::FeedServer() {
    if (!dir_.isValid())
        return;
    const std::string folder = dir_.path().toStdString();
    std::filesystem::create_directories(folder + "/root/Fretly");
    pid_ = spawnChild({"python3", FRETLY_FEED_SERVER_SCRIPT, folder + "/root", folder + "/port"},
                      environmentWith({}), {.stderrPath = folder + "/log"});
    if (pid_ <= 0)
        return;
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
        std::ifstream in(folder + "/port");
        // The file may be missing or half written at first, so both numbers have to be read before
        // the server counts as ready.
        if (in >> port_ >> tlsPort_)
            return;
        port_ = 0;
        // A child that has already ended will never write its ports, so waiting out the 30 seconds
        // is pointless. Setting the PID to -1 keeps the destructor from signalling a reaped
        // process.
        if (reap(pid_, 0ms)) {
            pid_ = -1;
            return;
        }
    }
}

FeedServer::~FeedServer() {
    if (pid_ > 0)
        terminateChild(pid_);
}

std::string FeedServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string FeedServer::tlsUrl() const {
    return tlsPort_ > 0 ? "https://127.0.0.1:" + std::to_string(tlsPort_) : std::string();
}

void FeedServer::setFile(const std::string& path, const std::string& content) {
    // The path is appended as it is, so it has to begin with a slash, as in a request.
    const std::filesystem::path file = dir_.path().toStdString() + "/root" + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void FeedServer::removeFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(dir_.path().toStdString() + "/root" + path, ignored);
}

std::vector<std::string> FeedServer::log() const {
    std::ifstream in(dir_.path().toStdString() + "/log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int FeedServer::requestsFor(const std::string& path) const {
    int count = 0;
    // The whole line has to match, so a request for "/a" is not counted for "/ab".
    for (const std::string& line : log())
        count += line == "GET " + path;
    return count;
}

std::string FeedServer::feed(const std::vector<std::string>& builds) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AppInfo>\n <Releases>\n";
    // Build "105" becomes version "1.105" with bundle version "105".
    for (const std::string& build : builds)
        xml += "  <Release><Version>1." + build + "</Version><BundleVersion>" + build +
               "</BundleVersion></Release>\n";
    return xml + " </Releases>\n</AppInfo>\n";
}
