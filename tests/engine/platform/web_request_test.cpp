/*
 * Tests the polled web request against a local server and file URLs. A request is configured
 * first, then handed to a pump by send(); it makes progress while the test waits on and polls that
 * pump, and its result, status, body and error are read once it is done. The tests cover how
 * outcomes map to result kinds, downloads to a file, and what happens to running transfers on
 * abort or destruction.
 */
#include "engine/platform/web_request.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/testing/temp_folder.h"
#include "engine/platform/web_request_pump.h"
#include "tests/engine/platform/support/local_http_server.h"

namespace {

using engine::platform::HttpRequest;
using engine::platform::WebRequest;
using engine::platform::WebRequestPump;
using engine::platform::WebResult;
using namespace std::chrono_literals;

// Polls as a frame loop would; the bound on rounds only stops a broken test.
void pollUntilDone(WebRequestPump& pump, const std::vector<WebRequest*>& requests) {
    // An empty list counts as done, so the loop below would not run at all.
    auto allDone = [&] {
        for (auto* r : requests)
            if (!r->isDone()) return false;
        return true;
    };
    // The loop can end with requests unfinished, after about 30 seconds of full waits, so callers
    // have to check the outcome themselves.
    for (int round = 0; round < 3000 && !allDone(); ++round) {
        pump.waitForActivity(10ms);
        pump.poll();
    }
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Members are destroyed in reverse order, so the pump goes before the server; requests local to a
// test body go before both.
class WebRequestTest : public ::testing::Test {
protected:
    vimo_test::LocalHttpServer server;
    WebRequestPump pump;
};

TEST_F(WebRequestTest, StatusCodesMapToResultKinds) {
    struct Case {
        const char* path;
        long status;
        WebResult result;
        const char* body;
        bool hasError;
    };
    // The /redirect row expects the status and body of the page it leads to, so redirects are
    // followed. Error answers keep their body as well as setting an error.
    const Case cases[] = {
        {"/ok", 200, WebResult::Success, "hello", false},
        {"/empty", 204, WebResult::Success, "", false},
        {"/missing", 404, WebResult::ProtocolError, "not here", true},
        {"/fail", 500, WebResult::ProtocolError, "boom", true},
        {"/redirect", 200, WebResult::Success, "hello", false},
    };
    // All at once through one pump, as several components of a frame would.
    std::vector<WebRequest> requests;
    std::vector<WebRequest*> pointers;
    // All requests are created before any is sent or pointed to: growing the vector later could
    // move them and leave the collected pointers dangling.
    for (const auto& c : cases) requests.emplace_back(HttpRequest::get(server.url(c.path)));
    for (auto& r : requests) {
        r.send(pump);
        pointers.push_back(&r);
    }
    // A request counts as running from send() on, before the first poll.
    EXPECT_EQ(pump.runningCount(), std::size(cases));
    pollUntilDone(pump, pointers);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        const auto& r = requests[i];
        ASSERT_TRUE(r.isDone());
        EXPECT_EQ(r.result(), cases[i].result);
        EXPECT_EQ(r.statusCode(), cases[i].status);
        EXPECT_EQ(r.text(), cases[i].body);
        EXPECT_EQ(r.bytes().size(), std::string_view(cases[i].body).size());
        EXPECT_EQ(r.bytesReceived(), std::string_view(cases[i].body).size());
        EXPECT_EQ(!r.error().empty(), cases[i].hasError) << r.error();
    }
    // Index 2 is /missing; the error text has to name the status code.
    EXPECT_NE(requests[2].error().find("404"), std::string::npos);
    EXPECT_EQ(pump.runningCount(), 0u);
}

TEST_F(WebRequestTest, SlowAnswerPastTheTimeOutIsAConnectionError) {
    WebRequest request(HttpRequest::get(server.url("/slow")));
    // The limit is in seconds. The server holds /slow for up to 20, so only the client's limit can
    // end this request early.
    request.setTimeout(1);
    request.send(pump);
    pollUntilDone(pump, {&request});
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebResult::ConnectionError);
    EXPECT_NE(request.error().find("timed out"), std::string::npos) << request.error();
}

TEST_F(WebRequestTest, RefusedPortIsAConnectionError) {
    WebRequest request(HttpRequest::get("http://127.0.0.1:" + std::to_string(vimo_test::refusedPort()) + "/"));
    request.send(pump);
    pollUntilDone(pump, {&request});
    EXPECT_EQ(request.result(), WebResult::ConnectionError);
    // No HTTP answer arrived, so there is no status to report.
    EXPECT_EQ(request.statusCode(), 0);
    EXPECT_FALSE(request.error().empty());
}

TEST_F(WebRequestTest, FormAndRawPostsCarryBodyAndHeaders) {
    // The value "&=" consists of the form's own separators; unless encoded as %26%3D it would
    // split into further fields.
    WebRequest form(HttpRequest::postForm(server.url("/echo"), {{"name", "Ana Maria"}, {"x", "&="}}));
    WebRequest raw(HttpRequest::postRaw(server.url("/echo"), "{\"a\":1}", "text/plain"));
    raw.setHeader("X-Test", "yes");
    form.send(pump);
    raw.send(pump);
    pollUntilDone(pump, {&form, &raw});
    // The last part is empty because this request sends no X-Test header.
    EXPECT_EQ(form.text(), "application/x-www-form-urlencoded|name=Ana%20Maria&x=%26%3D|");
    EXPECT_EQ(raw.text(), "text/plain|{\"a\":1}|yes");
}

TEST_F(WebRequestTest, HeadersThatWouldBreakTheRequestAreRefused) {
    WebRequest request(HttpRequest::get(server.url("/ok")));
    // A line break in the value would end this header and start a second one. The next case has a
    // space, which header names may not contain. Both are refused when set, before anything is
    // sent.
    EXPECT_THROW(request.setHeader("X-Test", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(request.setHeader("Bad Name", "a"), std::invalid_argument);
}

TEST_F(WebRequestTest, DownloadsToAFileAndRemovesItOnFailure) {
    engine::platform::testing::TempFolder folder;
    WebRequest good(HttpRequest::get(server.url("/big")));
    good.downloadToFile(folder / "big.bin");
    WebRequest bad(HttpRequest::get(server.url("/missing")));
    bad.downloadToFile(folder / "missing.bin");
    good.send(pump);
    bad.send(pump);
    pollUntilDone(pump, {&good, &bad});

    EXPECT_EQ(good.result(), WebResult::Success);
    EXPECT_EQ(readFile(folder / "big.bin"), std::string(100000, 'x'));
    // The body went to the file and is not kept in memory as well, though its bytes are still
    // counted.
    EXPECT_TRUE(good.text().empty());
    EXPECT_EQ(good.bytesReceived(), 100000u);
    EXPECT_EQ(bad.result(), WebResult::ProtocolError);
    // The server did send a body with the 404, but a failed download must not leave it behind as
    // if it were the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.bin"));
}

// Packaged assets are read by URL and copied out to a real file.
TEST_F(WebRequestTest, FileUrlsCanBeCopiedToAFile) {
    engine::platform::testing::TempFolder folder;
    std::ofstream(folder / "logo.mp4", std::ios::binary) << "video bytes";
    WebRequest copy(HttpRequest::get("file://" + (folder / "logo.mp4").string()));
    copy.downloadToFile(folder / "vimo_tmp.mp4");
    WebRequest missing(HttpRequest::get("file://" + (folder / "absent.mp4").string()));
    copy.send(pump);
    missing.send(pump);
    pollUntilDone(pump, {&copy, &missing});
    EXPECT_EQ(copy.result(), WebResult::Success);
    EXPECT_EQ(readFile(folder / "vimo_tmp.mp4"), "video bytes");
    // A missing local file has no HTTP status, so it is reported as a connection error rather than
    // a protocol error.
    EXPECT_EQ(missing.result(), WebResult::ConnectionError);
}

TEST_F(WebRequestTest, UnwritableDownloadIsADataProcessingError) {
    engine::platform::testing::TempFolder folder;
    WebRequest request(HttpRequest::get(server.url("/ok")));
    request.downloadToFile(folder / "no-such-folder" / "file.bin");
    // No polling follows: the target cannot be opened, so the request must already be finished
    // when send() returns.
    request.send(pump);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebResult::DataProcessingError);
}

TEST_F(WebRequestTest, AbortAndDestructionStopRunningTransfers) {
    engine::platform::testing::TempFolder folder;
    WebRequest aborted(HttpRequest::get(server.url("/slow")));
    aborted.downloadToFile(folder / "partial.bin");
    aborted.send(pump);
    {
        WebRequest dropped(HttpRequest::get(server.url("/slow")));
        dropped.send(pump);
        // A few polls get both transfers under way; /slow does not answer, so neither can finish
        // by itself.
        for (int i = 0; i < 5; ++i) pump.poll();
        EXPECT_EQ(pump.runningCount(), 2u);
    }
    // Leaving the scope destroyed the dropped request, which has to take itself out of the pump.
    EXPECT_EQ(pump.runningCount(), 1u);
    // Takes effect at once, without a poll: the request is done, out of the pump, and its partial
    // file is removed.
    aborted.abort();
    EXPECT_TRUE(aborted.isDone());
    EXPECT_EQ(aborted.result(), WebResult::ConnectionError);
    EXPECT_EQ(aborted.error(), "Request aborted");
    EXPECT_EQ(pump.runningCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "partial.bin"));
    pump.poll();  // nothing left that could call back into the dropped request
}

TEST_F(WebRequestTest, ARequestIsSentOnce) {
    WebRequest request(HttpRequest::get(server.url("/ok")));
    request.send(pump);
    // The refused second send must leave the first transfer intact, which then completes normally.
    EXPECT_THROW(request.send(pump), std::logic_error);
    pollUntilDone(pump, {&request});
    EXPECT_EQ(request.result(), WebResult::Success);
}

}  // namespace
