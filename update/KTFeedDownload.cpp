#include "update/KTFeedDownload.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct Transfer {
    const KTFetchLimits& limits;
    const std::atomic<bool>* cancel;
    std::string body;
    bool tooLarge = false;
};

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

int progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(userData);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

void initializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void configure(CURL* curl, const std::string& url, Transfer& transfer) {
    const KTFetchLimits& limits = transfer.limits;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(limits.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Several threads: no signals for time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Fretly");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

KTFetchStatus statusFor(CURLcode code, const Transfer& transfer, long httpStatus) {
    switch (code) {
    case CURLE_OK:
        return httpStatus >= 200 && httpStatus < 300 ? KTFetchStatus::Ok : KTFetchStatus::Failed;
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
        return transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED ? KTFetchStatus::TooLarge
                                                                    : KTFetchStatus::Failed;
    case CURLE_OPERATION_TIMEDOUT:
        return KTFetchStatus::TimedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return KTFetchStatus::Refused;
    case CURLE_ABORTED_BY_CALLBACK:
        return KTFetchStatus::Cancelled;
    default:
        return KTFetchStatus::Failed;
    }
}

} // namespace

KTFetchResult KTFetchURL(const std::string& url, const KTFetchLimits& limits,
                         const std::atomic<bool>* cancel) {
    initializeCurlOnce();
    CurlHandle curl(curl_easy_init());
    if (!curl)
        return {};
    Transfer transfer{limits, cancel, {}};
    configure(curl.get(), url, transfer);
    const CURLcode code = curl_easy_perform(curl.get());
    KTFetchResult result;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.httpStatus);
    result.status = statusFor(code, transfer, result.httpStatus);
    if (result.status == KTFetchStatus::Ok)
        result.body = std::move(transfer.body);
    return result;
}
