// Server certificates are always verified: only a chain to a trusted authority for the right host
// is accepted, by both clients.
#include <gtest/gtest.h>

#include "engine/platform/blocking_http_client.h"
#include "engine/platform/web_request.h"
#include "engine/platform/web_request_pump.h"
#include "tests/engine/platform/support/local_http_server.h"

namespace {

using engine::platform::CertificatePolicy;
using engine::platform::HttpRequest;
using engine::platform::WebResult;
using namespace std::chrono_literals;

// Holds pointers to members instead of paths, so the table can be built at program start while the
// certificates are made only when the test runs.
struct Case {
    const char* name;
    std::filesystem::path vimo_test::TestCertificates::*cert;
    std::filesystem::path vimo_test::TestCertificates::*key;
    bool trustTestAuthority;
    WebResult expected;
};

// Each rejected row breaks one condition: the chain, then the host name, then the trust in the
// authority. The last row uses the same certificate as the first, so only the request's policy
// differs.
const Case kCases[] = {
    {"signed by the trusted test authority", &vimo_test::TestCertificates::serverCert,
     &vimo_test::TestCertificates::serverKey, true, WebResult::Success},
    {"self-signed", &vimo_test::TestCertificates::selfSignedCert, &vimo_test::TestCertificates::selfSignedKey, true,
     WebResult::ConnectionError},
    {"issued for another host", &vimo_test::TestCertificates::wrongHostCert, &vimo_test::TestCertificates::wrongHostKey,
     true, WebResult::ConnectionError},
    {"test authority not trusted", &vimo_test::TestCertificates::serverCert, &vimo_test::TestCertificates::serverKey,
     false, WebResult::ConnectionError},
};

TEST(Tls, OnlyVerifiedServersAreAccepted) {
    const auto& certs = vimo_test::testCertificates();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        vimo_test::LocalHttpServer server(certs.*c.cert, certs.*c.key);
        auto request = HttpRequest::get(server.url("/ok"));
        // Otherwise the request keeps its default policy, which does not know the test authority.
        if (c.trustTestAuthority) request.certificates = CertificatePolicy{certs.caCert};
        request.timeout = 10s;

        auto blocking = engine::platform::fetchBlocking(request);
        EXPECT_EQ(blocking.result, c.expected) << blocking.error;

        // Declared before the request, so it is destroyed after it.
        engine::platform::WebRequestPump pump;
        engine::platform::WebRequest polled(request);
        polled.send(pump);
        // 3000 rounds of up to 10 ms allow about 30 seconds, more than the request's own 10-second
        // limit, so a stalled handshake ends as a result and not as an unfinished request.
        for (int round = 0; round < 3000 && !polled.isDone(); ++round) {
            pump.waitForActivity(10ms);
            pump.poll();
        }
        EXPECT_EQ(polled.result(), c.expected) << polled.error();
        if (c.expected == WebResult::Success) {
            EXPECT_EQ(polled.text(), "hello");
        }
    }
}

}  // namespace
