/*
 * Fetches one URL into memory with libcurl and folds the outcome into a KTFetchResult. KTFetchURL
 * ties a curl easy handle to a Transfer on its own stack, and perform drives that handle until it
 * finishes or a stop is requested. Meanwhile curl calls back into receive, which collects the
 * body, and progress, which reports a stop. statusFor then turns curl's code, the Transfer's flag
 * and the HTTP status into one KTFetchStatus.
 */
#include "update/KTFeedDownload.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

// How long one wait for the transfer's sockets lasts at most; a stop wakes
// the wait at once, this only bounds a wake-up that went astray.
constexpr int kPollMilliseconds = 100;

// State the callbacks reach through curl's user pointer. `limits` is only a reference, so the
// caller's limits must outlive the transfer.
struct Transfer {
    const KTFetchLimits& limits;
    std::stop_token stop;
    std::string body;
    bool tooLarge = false;
};

// A body of exactly maxBytes still passes: with the default 1048576 and 1048000 bytes held, a
// chunk of 576 is kept and one of 577 ends the transfer. The flag lets statusFor tell this from
// other write errors.
size_t receive(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->limits.maxBytes) {
        transfer->tooLarge = true;
        return 0; // anything short of `bytes` makes curl end the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK, which becomes
// Cancelled.
int progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(userData);
    return transfer->stop.stop_requested() ? 1 : 0;
}

// The first callers may arrive on several threads at once; call_once makes the others wait until
// the global set-up is done.
void initializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl copies the strings but keeps the plain pointer to `transfer`, which must therefore stay in
// place until the transfer has ended.
void configure(CURL* curl, const std::string& url, Transfer& transfer) {
    const KTFetchLimits& limits = transfer.limits;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(limits.totalTimeout.count()));
    // Catches a body whose announced length is over the cap before it is read; receive covers one
    // sent without a length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    // Makes a status of 400 or above end as CURLE_HTTP_RETURNED_ERROR, so an error page isn't
    // collected as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Several threads: no signals for time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Fretly");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // curl calls the progress function only when this is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

KTFetchStatus statusFor(CURLcode code, const Transfer& transfer, long httpStatus) {
    switch (code) {
    case CURLE_OK:
        // CURLE_OK alone isn't enough: a 304, for example, is below the range FAILONERROR catches
        // and becomes HttpError here.
        return httpStatus >= 200 && httpStatus < 300 ? KTFetchStatus::Ok : KTFetchStatus::HttpError;
    case CURLE_HTTP_RETURNED_ERROR:
        return KTFetchStatus::HttpError;
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
        return transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED ? KTFetchStatus::TooLarge
                                                                    : KTFetchStatus::Failed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return KTFetchStatus::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return KTFetchStatus::TimedOut;
    case CURLE_TOO_MANY_REDIRECTS:
        return KTFetchStatus::TooManyRedirects;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        return KTFetchStatus::BadCertificate;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return KTFetchStatus::ConnectionLost;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return KTFetchStatus::Refused;
    case CURLE_ABORTED_BY_CALLBACK:
        return KTFetchStatus::Cancelled;
    default:
        return KTFetchStatus::Failed;
    }
}

// Runs the transfer on a multi handle, so that a stop wakes the wait for
// its sockets at once instead of at the next progress call (up to a second
// apart while nothing moves).
CURLcode perform(CURL* easy, const std::stop_token& stop) {
    MultiHandle multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    // Stays in place if the loop breaks on a multi error with no result to read, and statusFor
    // makes it Failed.
    CURLcode code = CURLE_FAILED_INIT;
    {
        // The callback may run on the thread requesting the stop. Its destructor waits for a call
        // in progress, so this inner scope ends all use of `multi` before the handle is removed
        // and freed.
        std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 1;
        while (running && !stop.stop_requested()) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
                break;
            if (running &&
                curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK)
                break;
        }
        if (stop.stop_requested())
            code = CURLE_ABORTED_BY_CALLBACK;
        // Read after the stop check, so a transfer that had already finished keeps its own result
        // even if a stop came in just then.
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                code = message->data.result;
    }
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

} // namespace

KTFetchResult KTFetchURL(const std::string& url, const KTFetchLimits& limits,
                         std::stop_token stop) {
    initializeCurlOnce();
    EasyHandle curl(curl_easy_init());
    if (!curl)
        return {};
    Transfer transfer{limits, stop, {}};
    configure(curl.get(), url, transfer);
    const CURLcode code = perform(curl.get(), stop);
    KTFetchResult result;
    // Stays 0 when no answer arrived; after redirects it is the status of the last answer.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.httpStatus);
    result.status = statusFor(code, transfer, result.httpStatus);
    // A body cut short by a failure is dropped, so callers never see partial data.
    if (result.status == KTFetchStatus::Ok)
        result.body = std::move(transfer.body);
    return result;
}
