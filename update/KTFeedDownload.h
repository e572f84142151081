#pragma once
// Reads a whole web resource with the limits a background check needs: HTTP
// and HTTPS only (redirects too), few redirects, connect and total
// time-outs, and a cap on the body that ends the transfer as soon as it is
// passed. Host names are resolved by libcurl within the connect time-out.
// Blocking; call it on a thread of its own. No Qt here.
#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

struct KTFetchLimits {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    size_t maxBytes = 1024 * 1024;
    long maxRedirects = 3;
};

enum class KTFetchStatus {
    Ok,               // a 2xx answer; `body` holds it (possibly empty)
    CouldNotConnect,  // the host does not resolve, or nothing listens there
    HttpError,        // an HTTP error status (`httpStatus`)
    TimedOut,         // a time-out of the limits ran out
    TooLarge,         // the body is (or announced to be) larger than maxBytes
    TooManyRedirects, // more redirects than maxRedirects
    BadCertificate,   // the server's certificate could not be verified
    ConnectionLost,   // the server reset or closed the connection mid-answer
    Refused,          // the address or a redirect uses another scheme than http(s)
    Cancelled,        // a stop was requested
    Failed            // anything else
};

struct KTFetchResult {
    KTFetchStatus status = KTFetchStatus::Failed;
    long httpStatus = 0;
    std::string body;
};

// A stop requested on `stop` ends the transfer at once, in whatever phase it
// is (resolving, connecting, waiting for an answer, receiving).
KTFetchResult KTFetchURL(const std::string& url, const KTFetchLimits& limits = {},
                         std::stop_token stop = {});
