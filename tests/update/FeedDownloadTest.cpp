// The limits of a download, each against the loopback server: what is
// fetched, and how an oversized, endless, hanging, redirected or foreign
// answer ends.
#include "tests/support/FeedServer.h"
#include "update/KTFeedDownload.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr size_t kMiB = 1024 * 1024;

// The name becomes part of the test's name, so it holds letters and digits without spaces.
struct FetchCase {
    const char* name;
    std::string path; // on the server, or a whole address when it has a scheme
    KTFetchStatus status;
};

class FeedDownload : public ::testing::TestWithParam<FetchCase> {
protected:
    // GoogleTest counts the parameterised cases and the plain TEST_F tests as two suites, so this
    // runs once for each and both get a server of their own. The two large files lie on either
    // side of the size cap.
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
        if (path.starts_with("tls:"))
            return server->tlsUrl() + path.substr(4);
        return path.find(':') != std::string::npos ? path : server->url() + path;
    }
    // Short time-outs: the hanging server must not hold the test up.
    KTFetchLimits limits{.connectTimeout = 1000ms, .totalTimeout = 1500ms};
    static FeedServer* server;
};
FeedServer* FeedDownload::server = nullptr;

TEST_P(FeedDownload, EndsAsTheLimitsSay) {
    ASSERT_TRUE(server->running());
    // Without a certificate the TLS address is empty, and that one case is skipped instead of
    // failing on a bad address.
    if (GetParam().path.starts_with("tls:") && server->tlsUrl().empty())
        GTEST_SKIP() << "no openssl to make the server's certificate";
    const KTFetchResult result = KTFetchURL(address(GetParam().path), limits);
    EXPECT_EQ(result.status, GetParam().status) << "HTTP " << result.httpStatus;
    // A failed transfer hands out no partial body, even when bytes had already arrived, as with
    // the endless answer.
    if (result.status != KTFetchStatus::Ok) {
        EXPECT_TRUE(result.body.empty());
    }
}

// The limits under test set the time-outs alone, so the size cap is the default of KTFetchLimits.
// Boundaries come in pairs: 1 MiB passes and one byte more is TooLarge, three redirects pass and a
// fourth is TooManyRedirects.
INSTANTIATE_TEST_SUITE_P(
    Answers, FeedDownload,
    ::testing::Values(FetchCase{"Feed", "/Fretly/AppInfo.xml", KTFetchStatus::Ok},
                      FetchCase{"EmptyBody", "/empty", KTFetchStatus::Ok},
                      FetchCase{"ExactlyTheCap", "/exactly-1MiB", KTFetchStatus::Ok},
                      FetchCase{"AByteOverTheCap", "/1MiB-and-a-byte", KTFetchStatus::TooLarge},
                      FetchCase{"EndlessWithoutLength", "/endless", KTFetchStatus::TooLarge},
                      FetchCase{"NeverAnswers", "/hang/Fretly/AppInfo.xml",
                                KTFetchStatus::TimedOut},
                      FetchCase{"NotFound", "/Fretly/Missing.xml", KTFetchStatus::HttpError},
                      FetchCase{"ServerError", "/status/500", KTFetchStatus::HttpError},
                      FetchCase{"ConnectionReset", "/reset", KTFetchStatus::ConnectionLost},
                      FetchCase{"ThreeRedirects", "/redirect/3", KTFetchStatus::Ok},
                      FetchCase{"FourRedirects", "/redirect/4", KTFetchStatus::TooManyRedirects},
                      FetchCase{"RedirectToAFile", "/to-file", KTFetchStatus::Refused},
                      FetchCase{"RedirectToFtp", "/to-ftp", KTFetchStatus::Refused},
                      FetchCase{"FileAddress", "file:///etc/hostname", KTFetchStatus::Refused},
                      FetchCase{"NoServer", "http://127.0.0.1:1/Fretly/AppInfo.xml",
                                KTFetchStatus::CouldNotConnect},
                      FetchCase{"SelfSignedCertificate", "tls:/Fretly/AppInfo.xml",
                                KTFetchStatus::BadCertificate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedDownload, ServesTheBodyAndTheRedirectTarget) {
    ASSERT_TRUE(server->running());
    const KTFetchResult direct = KTFetchURL(address("/Fretly/AppInfo.xml"), limits);
    const KTFetchResult redirected = KTFetchURL(address("/redirect/2"), limits);
    EXPECT_EQ(direct.body, FeedServer::feed({"12", "14"}));
    EXPECT_EQ(redirected.body, direct.body);
    // A body exactly as large as the cap arrives whole and is not cut short.
    EXPECT_EQ(KTFetchURL(address("/exactly-1MiB"), limits).body.size(), kMiB);
}

// Time-outs of a minute: only the stop can end these transfers in time for
// the test.
TEST_F(FeedDownload, AStopEndsTheTransferInEveryPhase) {
    ASSERT_TRUE(server->running());
    const KTFetchLimits patient{.connectTimeout = 60s, .totalTimeout = 60s};
    // The stop is requested before the call, so the transfer has to notice a token that is already
    // set.
    std::stop_source before;
    before.request_stop();
    EXPECT_EQ(KTFetchURL(address("/hang/before"), patient, before.get_token()).status,
              KTFetchStatus::Cancelled);

    // Waiting for an answer that never comes, and receiving one without end.
    for (const std::string path : {"/hang/waiting", "/endless"}) {
        std::stop_source stop;
        // Waits until the server has seen the request, so that the stop falls into a running
        // transfer and not before it. The thread is declared after the stop source and is
        // therefore joined before the source goes away at the end of each round.
        std::jthread stopper([&] {
            while (server->requestsFor(path) == 0)
                std::this_thread::sleep_for(10ms);
            stop.request_stop();
        });
        KTFetchLimits unlimited = patient;
        // 1 TiB, far more than can arrive here in time; with the default cap the endless answer
        // would end as TooLarge before the stop.
        unlimited.maxBytes = size_t(1) << 40;
        EXPECT_EQ(KTFetchURL(address(path), unlimited, stop.get_token()).status,
                  KTFetchStatus::Cancelled)
            << path;
    }
}

} // namespace
