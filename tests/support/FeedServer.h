#pragma once
// A loopback HTTP server for the update check (Python's http.server, see
// feed_server.py): serves the files a test puts into its folder, plus paths
// that hang, stream without end or redirect; logs every request. Started in
// the constructor, stopped by its PID in the destructor.
#include <QTemporaryDir>
#include <string>
#include <sys/types.h>
#include <vector>

class FeedServer {
public:
    FeedServer();
    ~FeedServer();
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    bool running() const { return port_ > 0; }
    // "http://127.0.0.1:PORT".
    std::string url() const;
    // "https://127.0.0.1:PORT": the same files over TLS, with a self-signed
    // certificate that no client trusts; empty when openssl is missing.
    std::string tlsUrl() const;
    // Writes `content` to `path` ("/Fretly/AppInfo.xml") below the served folder.
    void setFile(const std::string& path, const std::string& content);
    void removeFile(const std::string& path);
    // The request log so far: "GET /path" and the hang paths' "closed ..." lines.
    std::vector<std::string> log() const;
    // How many requests asked for exactly `path`.
    int requestsFor(const std::string& path) const;

    // A release feed listing `builds` in this order.
    static std::string feed(const std::vector<std::string>& builds);

private:
    QTemporaryDir dir_;
    pid_t pid_ = -1;
    int port_ = 0;
    int tlsPort_ = 0;
};
