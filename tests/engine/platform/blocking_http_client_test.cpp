/*
 * Checks the blocking HTTP fetch against a small server on the local machine, which each test
 * starts afresh. A call returns when the response is complete or has failed, and the result tells
 * an error status from a connection that did not work. The last test calls it from several threads
 * at once.
 */
#include "engine/platform/blocking_http_client.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/engine/platform/support/local_http_server.h"

namespace {

using engine::platform::fetchBlocking;
using engine::platform::HttpRequest;
using engine::platform::WebResult;
using namespace std::chrono_literals;

class BlockingHttpClientTest : public ::testing::Test {
protected:
    vimo_test::LocalHttpServer server;
};

TEST_F(BlockingHttpClientTest, FollowsRedirectsAndReportsErrorStatuses) {
    auto redirected = fetchBlocking(HttpRequest::get(server.url("/redirect")));
    EXPECT_EQ(redirected.result, WebResult::Success);
    EXPECT_EQ(redirected.statusCode, 200);
    EXPECT_EQ(redirected.body, "hello");

    auto missing = fetchBlocking(HttpRequest::get(server.url("/missing")));
    // An answer with an error status still carries its code, unlike the failures to connect or to
    // finish in time below.
    EXPECT_EQ(missing.result, WebResult::ProtocolError);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(BlockingHttpClientTest, AsksForNoKeepAlive) {
    EXPECT_EQ(fetchBlocking(HttpRequest::get(server.url("/connection"))).body, "close");
}

TEST_F(BlockingHttpClientTest, TimeOutAndRefusedPortAreConnectionErrors) {
    auto slow = HttpRequest::get(server.url("/slow"));
    // Shorter than the server takes for this path, so the wait is cut off and counts as a
    // connection error.
    slow.timeout = 300ms;
    EXPECT_EQ(fetchBlocking(slow).result, WebResult::ConnectionError);
    auto refused = fetchBlocking(HttpRequest::get("http://127.0.0.1:" + std::to_string(vimo_test::refusedPort())));
    EXPECT_EQ(refused.result, WebResult::ConnectionError);
}

TEST_F(BlockingHttpClientTest, ServesSeveralThreadsAtOnce) {
    // Sized in advance and not resized later, so each thread can write to its own element without
    // a lock.
    std::vector<engine::platform::HttpResponse> responses(6);
    std::vector<std::thread> threads;
    for (auto& response : responses)
        threads.emplace_back([&] { response = fetchBlocking(HttpRequest::get(server.url("/ok"))); });
    // Joined before the responses are read, so the checks run on the test's own thread with the
    // writes finished.
    for (auto& t : threads) t.join();
    for (const auto& response : responses) {
        EXPECT_EQ(response.result, WebResult::Success);
        EXPECT_EQ(response.body, "hello");
    }
}

}  // namespace
