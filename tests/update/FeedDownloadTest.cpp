// The limits of a download, each against the loopback server: what is
// fetched, and how an oversized, endless, hanging, redirected or foreign
// answer ends.
#include "tests/support/FeedServer.h"
#include "update/KTFeedDownload.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr size_t kMiB = 1024 * 1024;

struct FetchCase {
    const char* name;
    std::string path; // on the server, or a whole address when it has a scheme
    KTFetchStatus status;
};

class FeedDownload : public ::testing::TestWithParam<FetchCase> {
protected:
    static void SetUpTestSuite() {
        server = new FeedServer;
        server->setFile("/Fretly/AppInfo.xml", FeedServer::feed({"12", "14"}));
        server->setFile("/exactly-1MiB", std::string(kMiB, 'x'));
        server->setFile("/1MiB-and-a-byte", std::string(kMiB + 1, 'x'));
        server->setFile("/empty", "");
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    std::string address(const std::string& path) const {
        return path.find(':') != std::string::npos ? path : server->url() + path;
    }
    // Short time-outs: the hanging server must not hold the test up.
    KTFetchLimits limits{.connectTimeout = 1000ms, .totalTimeout = 1500ms};
    static FeedServer* server;
};
FeedServer* FeedDownload::server = nullptr;

TEST_P(FeedDownload, EndsAsTheLimitsSay) {
    ASSERT_TRUE(server->running());
    const KTFetchResult result = KTFetchURL(address(GetParam().path), limits);
    EXPECT_EQ(result.status, GetParam().status) << "HTTP " << result.httpStatus;
    if (result.status != KTFetchStatus::Ok) {
        EXPECT_TRUE(result.body.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FeedDownload,
    ::testing::Values(
        FetchCase{"Feed", "/Fretly/AppInfo.xml", KTFetchStatus::Ok},
        FetchCase{"EmptyBody", "/empty", KTFetchStatus::Ok},
        FetchCase{"ExactlyTheCap", "/exactly-1MiB", KTFetchStatus::Ok},
        FetchCase{"AByteOverTheCap", "/1MiB-and-a-byte", KTFetchStatus::TooLarge},
        FetchCase{"EndlessWithoutLength", "/endless", KTFetchStatus::TooLarge},
        FetchCase{"NeverAnswers", "/hang/Fretly/AppInfo.xml", KTFetchStatus::TimedOut},
        FetchCase{"NotFound", "/Fretly/Missing.xml", KTFetchStatus::Failed},
        FetchCase{"ThreeRedirects", "/redirect/3", KTFetchStatus::Ok},
        FetchCase{"FourRedirects", "/redirect/4", KTFetchStatus::Failed},
        FetchCase{"RedirectToAFile", "/to-file", KTFetchStatus::Refused},
        FetchCase{"RedirectToFtp", "/to-ftp", KTFetchStatus::Refused},
        FetchCase{"FileAddress", "file:///etc/hostname", KTFetchStatus::Refused},
        FetchCase{"NoServer", "http://127.0.0.1:1/Fretly/AppInfo.xml", KTFetchStatus::Failed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedDownload, ServesTheBodyAndTheRedirectTarget) {
    ASSERT_TRUE(server->running());
    const KTFetchResult direct = KTFetchURL(address("/Fretly/AppInfo.xml"), limits);
    const KTFetchResult redirected = KTFetchURL(address("/redirect/2"), limits);
    EXPECT_EQ(direct.body, FeedServer::feed({"12", "14"}));
    EXPECT_EQ(redirected.body, direct.body);
    EXPECT_EQ(KTFetchURL(address("/exactly-1MiB"), limits).body.size(), kMiB);
}

TEST_F(FeedDownload, ACancelledTransferEndsBeforeItsTimeOut) {
    ASSERT_TRUE(server->running());
    const std::atomic<bool> cancel{true};
    KTFetchLimits patient{.connectTimeout = 60s, .totalTimeout = 60s};
    EXPECT_EQ(KTFetchURL(address("/hang/cancelled"), patient, &cancel).status,
              KTFetchStatus::Cancelled);
}

} // namespace
