/*
 * Bounds the blocking getaddrinfo call by running it on a helper thread while the caller waits on
 * a condition variable for at most `timeout`.
 */
#include "update/KTHostResolver.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>

namespace {

// Shared by the caller and the helper; whoever finishes last frees it.
struct Lookup {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool resolved = false;
};

// Either address family counts, IPv4 or IPv6.
bool resolves(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const int status = getaddrinfo(host.c_str(), nullptr, &hints, &addresses);
    if (addresses)
        freeaddrinfo(addresses);
    return status == 0;
}

} // namespace

bool KTHostResolves(const std::string& host, std::chrono::milliseconds timeout) {
    if (host.empty())
        return false;
    auto lookup = std::make_shared<Lookup>();
    try {
        // Captures copies, because the helper may outlive the caller's frame.
        std::thread([lookup, host] {
            const bool resolved = resolves(host);
            // Locked only after the lookup, so a slow resolver can't hold up the caller's timed
            // wait.
            std::lock_guard lock(lookup->mutex);
            lookup->resolved = resolved;
            lookup->done = true;
            lookup->finished.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock lock(lookup->mutex);
    // The predicate also covers a helper that finished before the wait began.
    lookup->finished.wait_for(lock, timeout, [&] { return lookup->done; });
    return lookup->done && lookup->resolved;
}
