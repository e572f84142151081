#pragma once
// Reads a whole web resource with the limits a background check needs: HTTP
// and HTTPS only (redirects too), few redirects, connect and total
// time-outs, and a cap on the body that ends the transfer as soon as it is
// passed. Blocking; call it on a thread of its own. No Qt here.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

struct KTFetchLimits {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    size_t maxBytes = 1024 * 1024;
    long maxRedirects = 3;
};

enum class KTFetchStatus {
    Ok,       // a 2xx answer; `body` holds it (possibly empty)
    Failed,   // no connection, an HTTP error status, too many redirects ...
    TimedOut, // a time-out of the limits ran out
    TooLarge, // the body is (or announced to be) larger than maxBytes
    Refused,  // the address or a redirect uses another scheme than http(s)
    Cancelled // `cancel` turned true
};

struct KTFetchResult {
    KTFetchStatus status = KTFetchStatus::Failed;
    long httpStatus = 0;
    std::string body;
};

// `cancel`, when given, is looked at while the transfer runs (several times
// a second) and ends it early.
KTFetchResult KTFetchURL(const std::string& url, const KTFetchLimits& limits = {},
                         const std::atomic<bool>* cancel = nullptr);
