// APIClient against HTTPS servers on 127.0.0.1 that trust the test authority; real time is the wall
// clock, as in the application.
#include "src/net/api_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/net/cert_handler_manager.h"
#include "tests/engine/platform/support/local_http_server.h"
#include "tests/net/support/net_world.h"
#include "tests/net/support/probe_server.h"
#include "tests/support/log_capture.h"

namespace {

using VimoUtils::Data::API::APIClient;
using VimoUtils::Data::API::APIResponse;
using VimoUtils::Data::API::APIStatus;
using VimoUtils::Data::API::Responses::ServerVersion;
using VimoUtils::Data::CertHandler::CertHandlerManager;
using namespace std::chrono_literals;

// Holds a copy of the answer, since the callback only receives a reference and the tests look at
// it after the routine has ended.
struct Answered {
    APIResponse<ServerVersion> response;
    double at = 0;  // real seconds since the request was made
};

// Each test starts a TLS server with a prepared answer, points the client at it and steps the
// world until the callback has run. The certificate policy and the client's configuration are
// shared by the whole process, so TearDown resets both for the next test.
class APIClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        CertHandlerManager::Instance().SetCertificatePolicy({vimo_test::testCertificates().caCert});
        const auto start = std::chrono::steady_clock::now();
        // The world's real time is tied to the steady clock, because the time-out tests compare it
        // with transfers that take real seconds. The start is captured by value, as the function
        // outlives SetUp.
        net.world.setRealClock(
            [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
    }
    void TearDown() override {
        CertHandlerManager::Instance().SetCertificatePolicy({});
        APIClient::Configure({});
    }

    // The caller owns the server and has to keep it alive while requests run. Configure replaces
    // the client's host, so the server started last is the one asked.
    static std::unique_ptr<vimo_test::ProbeServer> serve(vimo_test::ProbeAnswer answer) {
        const auto& certs = vimo_test::testCertificates();
        auto server = std::make_unique<vimo_test::ProbeServer>(std::move(answer), certs.serverCert, certs.serverKey);
        APIClient::Configure({server->host()});
        return server;
    }

    // Runs one version request on the host component and returns its one answer.
    std::optional<Answered> request(double timeout, const std::string& method = "Products/Version/pkg") {
        // Stays empty when no answer arrives, because the result of runUntil is not checked here.
        // Callers therefore ASSERT on the returned value before reading it.
        std::optional<Answered> got;
        const double start = net.world.time().realtimeSinceStartup;
        // The callback refers to local variables of this function, so the world must be stepped
        // here, before they go out of scope.
        net.host().startRoutine(APIClient::Instance().SendGetRequestRoutine<ServerVersion>(
            method,
            [&](const APIResponse<ServerVersion>& r) {
                EXPECT_FALSE(got) << "answered twice";
                got = Answered{r, net.world.time().realtimeSinceStartup - start};
            },
            timeout));
        net.runUntil([&] { return got.has_value(); });
        net.runFor(50ms);  // a second answer would show here
        return got;
    }

    // Error lines only, in the order they were logged; some tests compare the whole list or its
    // last entry.
    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const auto& line : log.lines())
            if (line.kind == engine::LogKind::Error) texts.push_back(line.text);
        return texts;
    }

    // Declared before the world so that it is destroyed after it, and lines logged while the world
    // is torn down still find the capture alive.
    vimo_test::LogCapture log;
    vimo_test::NetWorld net;
};

TEST_F(APIClientTest, GetAppVersionAsksForThePackageAndDecodesTheAnswer) {
    auto server = serve({.body = R"({"status": "OK", "message": "",
                                     "data": {"version": "1.4.2.0", "url": "https://d/p.zip", "size": 1234}})"});
    std::optional<APIResponse<ServerVersion>> got;
    // This call is given no host object, unlike request(), which starts the routine on the
    // fixture's host. The routine runs on an object named API_VERSION_CHECK, which is looked for
    // at the end.
    APIClient::Instance().GetAppVersion(
        "org.example.pkg", [&](const APIResponse<ServerVersion>& r) { got = r; }, 5);
    ASSERT_TRUE(net.runUntil([&] { return got.has_value(); }));
    EXPECT_EQ(server->paths(), std::vector<std::string>{"/Products/Version/org.example.pkg"});
    EXPECT_EQ(got->Status, APIStatus::OK);
    ASSERT_TRUE(got->Data);
    EXPECT_EQ(got->Data->Version->toString(), "1.4.2.0");
    EXPECT_EQ(got->Data->URL, "https://d/p.zip");
    EXPECT_EQ(got->Data->Size, 1234);
    EXPECT_TRUE(got->Data->IsValid());
    EXPECT_TRUE(errors().empty());
    // Being the first line in the log, this also shows that nothing is logged before the check
    // announces itself.
    EXPECT_EQ(log.lines().front().text, "Checking version number for package: org.example.pkg");
    // The runner's object goes once the routine is over.
    net.runFor(50ms);
    EXPECT_EQ(net.world.find("API_VERSION_CHECK"), nullptr);
}

TEST_F(APIClientTest, AServerErrorGivesAnErrorEnvelopeAndThreeErrorLines) {
    auto server = serve({.status = 500, .body = "boom"});
    const auto got = request(5);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->response.Status, APIStatus::ERROR);
    EXPECT_FALSE(got->response.Message.empty());
    EXPECT_FALSE(got->response.Data);
    // The order matters: first the failure with the same message the caller receives, then the
    // body the server sent, then the state of the request. The body goes to the log and not into
    // the envelope's Data.
    EXPECT_EQ(errors(), (std::vector<std::string>{"API request failed: " + got->response.Message, "API response: boom",
                                                  "State: protocol error"}));
}

// A failure log quotes a bounded excerpt of the body with nothing that could forge a log line.
TEST_F(APIClientTest, AFailureLogQuotesABoundedEscapedExcerptOfTheBody) {
    std::string body = "line one\nERROR forged\r\x1b[2J\xc8\\";
    body += std::string(50000, 'x');
    auto server = serve({.status = 500, .body = body});
    ASSERT_TRUE(request(5));
    const auto lines = errors();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "API response: line one\\nERROR forged\\r\\x1b[2J\\xc8\\\\" + std::string(172, 'x') + "... (" +
                            std::to_string(body.size()) + " bytes)");
}

TEST_F(APIClientTest, AnAnswerThatUnpacksPastTheBoundIsRefused) {
    auto server = serve({.gzipBomb = true});
    const auto got = request(5);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->response.Status, APIStatus::ERROR);
    EXPECT_EQ(got->response.Message, "Response body over 65536 bytes");
    EXPECT_LT(got->at, 2.0);
}

TEST_F(APIClientTest, UnreadableAnswersStillAnswerTheCallerWithAnError) {
    // Three ways of being unreadable: not JSON, empty, and valid JSON with a status name that does
    // not exist. The transfer itself succeeds each time, so the error comes from reading the body.
    for (const char* body : {"<html>maintenance</html>", "", R"({"Status": "maybe"})"}) {
        SCOPED_TRACE(body);
        auto server = serve({.body = body});
        // The capture lasts for the whole test. Without clearing it, the second body would find
        // four error lines instead of two.
        log.clear();
        const auto got = request(5);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->response.Status, APIStatus::ERROR);
        // Searching backwards from position 0 can only match at the start, so this checks the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(got->response.Message.rfind("Invalid API response: ", 0), 0u) << got->response.Message;
        EXPECT_FALSE(got->response.Data);
        EXPECT_EQ(errors().size(), 2u);
    }
}

TEST_F(APIClientTest, UnknownOrMissingVersionIsAnAnswerWithoutAValidVersion) {
    // The version is unusable in the first body, absent in the second, and in the third there is
    // no Data at all. The status is OK in each, so a missing version is not treated as a failed
    // request.
    for (const char* body : {R"({"Status": 0, "Data": {"Version": "UNKNOWN", "URL": "u", "Size": 5}})",
                             R"({"Status": 0, "Data": {"URL": "u"}})", R"({"Status": 0, "Message": "none"})"}) {
        SCOPED_TRACE(body);
        auto server = serve({.body = body});
        const auto got = request(5);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->response.Status, APIStatus::OK);
        // The condition covers both absent Data and Data without a version, so one check serves
        // all three bodies.
        EXPECT_FALSE(got->response.Data && got->response.Data->Version);
        EXPECT_FALSE(got->response.Data && got->response.Data->IsValid());
    }
}

TEST_F(APIClientTest, ASlowServerIsGivenUpOnAndTheRequestAborted) {
    // 0.4 s rounds to no limit of the transfer's own: the routine's wait alone bounds it.
    auto server = serve({.trickles = true});
    const auto got = request(0.4);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->response.Status, APIStatus::ERROR);
    EXPECT_EQ(got->response.Message, "Unknown error");
    // The lower bound shows that the routine waited out its full limit; the upper one leaves room
    // for a slow machine.
    EXPECT_GE(got->at, 0.4);
    EXPECT_LT(got->at, 2.0);
    EXPECT_EQ(errors().back(), "State: in progress");
    // Giving up must also close the connection. Otherwise the server would go on sending to a
    // request that nobody waits for.
    EXPECT_TRUE(net.runUntil([&] { return server->clientLeft(); }, 5s));
}

TEST_F(APIClientTest, TheTransferTimeOutIsTheTimeOutRoundedHalfToEven) {
    // 2.5 s gives the transfer 2 s, so it fails on its own before the routine gives up; 3.5 s gives
    // it 4 s, so the routine gives up first while it is still in progress.
    auto server = serve({.hangs = true});
    // Both requests run side by side against the same server, so the test lasts about 3.5 s and
    // not the sum of the two.
    std::optional<Answered> shorter, longer;
    const double start = net.world.time().realtimeSinceStartup;
    auto run = [&](double timeout, std::optional<Answered>& into) {
        net.host().startRoutine(APIClient::Instance().SendGetRequestRoutine<ServerVersion>(
            "Products/Version/pkg",
            [&into, &start, this](const APIResponse<ServerVersion>& r) {
                into = Answered{r, net.world.time().realtimeSinceStartup - start};
            },
            timeout));
    };
    run(2.5, shorter);
    run(3.5, longer);
    ASSERT_TRUE(net.runUntil([&] { return shorter && longer; }, 10s));
    EXPECT_EQ(shorter->response.Status, APIStatus::ERROR);
    // This is what tells the rounding apart. If 2.5 were rounded up to 3, the routine would give
    // up first at 2.5 s, with the message "Unknown error". If 3.5 were cut to 3, the longer
    // request would fail by itself after 3 s.
    EXPECT_NE(shorter->response.Message, "Unknown error");  // the transfer's own time-out
    EXPECT_GE(shorter->at, 1.9);
    EXPECT_LT(shorter->at, 2.5);
    EXPECT_EQ(longer->response.Status, APIStatus::ERROR);
    EXPECT_EQ(longer->response.Message, "Unknown error");  // still in progress when given up
    EXPECT_GE(longer->at, 3.5);
    EXPECT_LT(longer->at, 4.0);
    const auto lines = errors();
    // Each state is counted once in the whole log: the transfer that timed out reports a
    // connection error, and the one given up on is still in progress.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "State: connection error"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "State: in progress"), 1);
}

}  // namespace
