// Answers a hostile server can give: a body that unpacks into gigabytes, a redirect from https to
// plain http. The body bound counts unpacked bytes; status-only requests read no body at all.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/platform/blocking_http_client.h"
#include "tests/engine/platform/support/gzip_bomb.h"
#include "tests/engine/platform/support/local_http_server.h"
#include "tests/engine/platform/support/peak_memory.h"

namespace {

using engine::platform::fetchBlocking;
using engine::platform::HttpRequest;
using engine::platform::WebResult;
using namespace std::chrono_literals;

// Plain HTTP: /bomb is 1 MB of gzip on the wire that unpacks into 1 GiB of zeros; /missing-bomb is the
// same with status 404.
class GzipBombServer {
public:
    GzipBombServer() {
        // Static, so the data is built once and both handlers can use it without a capture.
        static const std::string bomb = vimo_test::gzipBomb();
        for (const auto& [path, status] : {std::pair{"/bomb", 200}, std::pair{"/missing-bomb", 404}}) {
            // The status is captured by value because the handler runs long after the loop
            // variable is gone.
            server_.Get(path, [status](const httplib::Request&, httplib::Response& r) {
                r.status = status;
                r.set_header("Content-Encoding", "gzip");
                r.set_content(bomb, "application/octet-stream");
            });
        }
        // Binding before the thread starts means the port is known, and url usable, once the
        // constructor returns; the system picks a free one.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~GzipBombServer() {
        // stop makes the listening call return, which lets join finish. The join must come before
        // the members go, since the thread uses the server and a thread still joinable at
        // destruction ends the program.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Each case has its own bound and expected result. With status 404 the protocol error wins over
// the body bound, and a status-only request succeeds even with a bound of 0 because it ignores the
// body.
TEST(HostileServer, AGzipBombNeitherGrowsMemoryNorHoldsTheClient) {
    GzipBombServer server;
    struct Case {
        const char* name;
        HttpRequest::BodyUse use;
        std::size_t bound;
        const char* path;
        WebResult result;
        const char* error;
    } cases[] = {
        {"kept body, default bound", HttpRequest::BodyUse::Keep, HttpRequest::kDefaultMaxBodyBytes, "/bomb",
         WebResult::DataProcessingError, "Response body over 1048576 bytes"},
        {"kept body, small bound", HttpRequest::BodyUse::Keep, 100, "/bomb", WebResult::DataProcessingError,
         "Response body over 100 bytes"},
        {"kept body, error status", HttpRequest::BodyUse::Keep, 100, "/missing-bomb", WebResult::ProtocolError,
         "HTTP/1.1 404 Not Found"},
        {"status only", HttpRequest::BodyUse::StatusOnly, 0, "/bomb", WebResult::Success, ""},
        {"status only, error status", HttpRequest::BodyUse::StatusOnly, 0, "/missing-bomb", WebResult::ProtocolError,
         "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken once the server has built its compressed data, so that is not counted. The server
        // shares this process, so its memory use falls under the same limit as the client's.
        const long before = vimo_test::peakResidentKiB();
        const auto start = std::chrono::steady_clock::now();
        auto request = HttpRequest::get(server.url(c.path));
        request.bodyUse = c.use;
        request.maxBodyBytes = c.bound;
        // Longer than the 2 s allowed below, so a client that is held up fails the time check
        // before this timeout could cut it short.
        request.timeout = 10s;
        const auto response = fetchBlocking(request);
        EXPECT_EQ(response.result, c.result) << response.error;
        EXPECT_EQ(response.error, c.error);
        // For the status-only cases the bound is 0, so this demands an empty body.
        EXPECT_LE(response.body.size(), c.bound);
        EXPECT_LT(vimo_test::peakResidentKiB() - before, vimo_test::kBoundedAnswerHeadroomKiB)
            << "KiB more at the peak";
        // Unpacking the whole gigabyte would take seconds; the bound stops at the first megabyte.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    }
}

// The bound is inclusive: 100000 bytes are refused at 99999 and accepted whole at 100000.
TEST(HostileServer, AnAnnouncedLengthOverTheBoundIsRefused) {
    vimo_test::LocalHttpServer server;
    auto request = HttpRequest::get(server.url("/big"));  // 100000 bytes
    request.maxBodyBytes = 99999;
    const auto refused = fetchBlocking(request);
    EXPECT_EQ(refused.result, WebResult::DataProcessingError);
    EXPECT_EQ(refused.error, "Response body over 99999 bytes");
    request.maxBodyBytes = 100000;
    EXPECT_EQ(fetchBlocking(request).body.size(), 100000u);
}

TEST(HostileServer, RedirectsNeverLeaveHttpsForPlainHttp) {
    const auto& certs = vimo_test::testCertificates();
    vimo_test::LocalHttpServer plain;
    // Given a certificate and key, this server speaks https, while the one above speaks plain
    // http.
    vimo_test::LocalHttpServer secure(certs.serverCert, certs.serverKey);
    struct Case {
        // References, so both servers have to outlive the table.
        const vimo_test::LocalHttpServer& from;
        const vimo_test::LocalHttpServer& to;
        WebResult result;
    } cases[] = {
        {secure, plain, WebResult::ConnectionError},
        {secure, secure, WebResult::Success},
        {plain, secure, WebResult::Success},
        {plain, plain, WebResult::Success},
    };
    // Of the four combinations only https to http is refused; moving up to https or staying on the
    // same scheme is followed to the end.
    for (const auto& c : cases) {
        const std::string target = c.to.url("/ok");
        auto request = HttpRequest::get(c.from.url("/goto?to=" + target));
        SCOPED_TRACE(request.url);
        // The test authority has to be named for the client to accept the local https server's
        // certificate.
        request.certificates = {certs.caCert};
        const auto response = fetchBlocking(request);
        EXPECT_EQ(response.result, c.result) << response.error;
        // A refused redirect must leave the body empty, so nothing from the first answer or from
        // the target is passed on.
        EXPECT_EQ(response.body, c.result == WebResult::Success ? "hello" : "");
    }
}

}  // namespace
