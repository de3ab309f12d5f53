// HTTPLoader against HTTPS servers on 127.0.0.1 that trust the test authority.
#include "src/net/http_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "src/net/cert_handler_manager.h"
#include "tests/engine/platform/support/local_http_server.h"
#include "tests/net/support/net_world.h"
#include "tests/support/log_capture.h"

namespace {

using VimoUtils::Data::HTTPLoader;
using VimoUtils::Data::CertHandler::CertHandlerManager;
using namespace std::chrono_literals;

// What one LoadComplete call delivered, copied out so that it can be checked after the callback
// has returned.
struct Reported {
    std::string content, error, bytes;
    double at = 0;  // scaled time of the call
};

class HTTPLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The certificate policy belongs to a shared instance and forceNoCache is static, so
        // TearDown puts both back before another test runs.
        CertHandlerManager::Instance().SetCertificatePolicy({vimo_test::testCertificates().caCert});
    }
    void TearDown() override {
        CertHandlerManager::Instance().SetCertificatePolicy({});
        HTTPLoader::forceNoCache = false;
    }

    // Runs the loader; records when the request finished and what the listener got.
    std::optional<Reported> load(HTTPLoader& loader) {
        // Stays empty when no report comes within runUntil's ten seconds, so callers have to
        // assert on it before reading a field.
        std::optional<Reported> got;
        loader.LoadComplete().add([&](HTTPLoader& target, const HTTPLoader::HTTPResult& r) {
            EXPECT_EQ(&target, &loader);
            got = Reported{r.content, r.error, std::string(r.bytes.begin(), r.bytes.end()), net.world.time().time};
        });
        net.host().startRoutine(loader.load());
        net.runUntil([&] {
            // request() can be null in the first frames. Only the first finish is kept, and
            // finishedAt is not reset between loads, so it is meaningful for the first load of a
            // test.
            if (!finishedAt && loader.request() && loader.request()->isDone()) finishedAt = net.world.time().time;
            return got.has_value();
        });
        return got;
    }

    vimo_test::LogCapture log;
    vimo_test::LocalHttpServer server{vimo_test::testCertificates().serverCert,
                                      vimo_test::testCertificates().serverKey};
    vimo_test::NetWorld net;
    std::optional<double> finishedAt;
};

// On an error status the content stays empty, but the bytes still carry the server's body, such as
// "not here" for the 404.
TEST_F(HTTPLoaderTest, SuccessGivesTheBodyAndAnErrorStatusGivesTheErrorText) {
    struct Case {
        const char* path;
        const char* content;
        bool failed;
        const char* bytes;
    } cases[] = {{"/ok", "hello", false, "hello"}, {"/missing", "", true, "not here"}, {"/fail", "", true, "boom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HTTPLoader loader(server.url(c.path));
        const auto got = load(loader);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->content, c.content);
        EXPECT_EQ(got->error.empty(), !c.failed) << got->error;
        EXPECT_EQ(got->bytes, c.bytes);
    }
}

TEST_F(HTTPLoaderTest, ListenersHearHalfASecondOfScaledTimeAfterTheAnswer) {
    net.world.setTimeScale(0.5);  // the wait follows scaled time: a full second of frames
    HTTPLoader loader(server.url("/ok"));
    const auto got = load(loader);
    ASSERT_TRUE(got && finishedAt);
    // One frame in scaled time. With a frame of 0.02 s, dt is 0.01 and the accepted wait runs from
    // 0.49 to 0.52; the slack is there because both moments are seen only at whole frames.
    const double dt = net.runner.stepSeconds() * 0.5;
    EXPECT_GE(got->at - *finishedAt, 0.5 - dt);
    EXPECT_LE(got->at - *finishedAt, 0.5 + 2 * dt);
}

TEST_F(HTTPLoaderTest, AFormIsPostedAndBytesAreCounted) {
    HTTPLoader form(server.url("/echo"), {{"a", "1"}, {"name", "Ana Maria"}});
    EXPECT_EQ(form.loadedBytes(), 0u);
    const auto echoed = load(form);
    ASSERT_TRUE(echoed);
    // The echoed answer is the content type, a "|" and then the posted body, so the part before
    // the bar is compared alone.
    EXPECT_EQ(echoed->content.substr(0, echoed->content.find('|')), "application/x-www-form-urlencoded");
    // The match stops at "Ana" because the space after it may be encoded as "+" or "%20".
    EXPECT_NE(echoed->content.find("a=1&name=Ana"), std::string::npos) << echoed->content;

    HTTPLoader big(server.url("/big"));
    ASSERT_TRUE(load(big));
    EXPECT_EQ(big.loadedBytes(), 100000u);
}

TEST_F(HTTPLoaderTest, CertificateFailureAndTimeOutAreReportedAsErrors) {
    const auto& certs = vimo_test::testCertificates();
    // This certificate is not signed by the authority set in SetUp, so the request has to fail
    // before any content arrives.
    vimo_test::LocalHttpServer selfSigned(certs.selfSignedCert, certs.selfSignedKey);
    HTTPLoader untrusted(selfSigned.url("/ok"));
    const auto refused = load(untrusted);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->content, "");
    EXPECT_FALSE(refused->error.empty());

    HTTPLoader slow(server.url("/slow"));
    // A time-out still ends in a call to the listeners, with an error text, rather than in
    // silence.
    slow.timeout = 300ms;
    const auto late = load(slow);
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->error.empty());
}

TEST_F(HTTPLoaderTest, NoCacheParameterJoinsTheQueryWithTheRightSeparator) {
    struct Case {
        bool on;
        const char* address;
        const char* expected;  // pattern
    } cases[] = {
        {false, "https://h/a", R"(https://h/a)"},
        {true, "https://h/a", R"(https://h/a\?r=(\d+))"},
        {true, "https://h/a?x=1", R"(https://h/a\?x=1&r=(\d+))"},
    };
    for (const auto& c : cases) {
        // Set before the loader is built, since its address is checked without a load ever being
        // started.
        HTTPLoader::forceNoCache = c.on;
        // The number varies from loader to loader, so one sample would say little about its range;
        // fifty make a value outside 1 to 9999 more likely to show.
        for (int i = 0; i < 50; ++i) {
            HTTPLoader loader(c.address);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(loader.address(), m, std::regex(c.expected))) << loader.address();
            // m[0] is the whole match, so a size above 1 means that the pattern captured a number;
            // the case with the switch off has none.
            if (m.size() > 1) {
                const int r = std::stoi(m[1]);
                EXPECT_GE(r, 1);
                EXPECT_LE(r, 9999);
            }
        }
    }
}

TEST_F(HTTPLoaderTest, AnswerWithoutListenersIsOnlyWarnedAbout) {
    HTTPLoader loader(server.url("/ok"));
    // Started directly because the fixture's load() would add a listener and so prevent the
    // warning.
    net.host().startRoutine(loader.load());
    ASSERT_TRUE(net.runUntil([&] {
        for (const auto& line : log.lines())
            if (line.kind == engine::LogKind::Warning &&
                line.text == "HTTPLoeader will not dispatch event, no listeners!")
                return true;
        return false;
    }));
}

}  // namespace
