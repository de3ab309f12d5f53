#pragma once
// HTTP and HTTPS servers on 127.0.0.1 for the web tests, with certificates made at test time.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vimo_test {

struct TestCertificates {
    std::filesystem::path caCert;                         // the test authority
    std::filesystem::path serverCert, serverKey;          // for 127.0.0.1, signed by the test authority
    std::filesystem::path wrongHostCert, wrongHostKey;    // for another host, signed by the test authority
    std::filesystem::path selfSignedCert, selfSignedKey;  // for 127.0.0.1, signed by itself
};

// Made once per test program with the openssl command.
const TestCertificates& testCertificates();

// Routes: GET /ok ("hello"), /empty (204), /missing (404), /fail (500), /redirect (to /ok),
// /slow (answers only when the server is released or destroyed), /connection (the request's
// Connection header), /big (100000 bytes), /goto?to=URL (a redirect to URL); POST /echo ("content
// type|body|X-Test header").
class LocalHttpServer {
public:
    LocalHttpServer();                                                                     // plain HTTP
    LocalHttpServer(const std::filesystem::path& cert, const std::filesystem::path& key);  // HTTPS
    ~LocalHttpServer();

    std::string url(const std::string& path) const;
    int port() const { return port_; }
    void releaseSlow();

private:
    void start();

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
};

// A port on 127.0.0.1 where nothing listens.
int refusedPort();

}  // namespace vimo_test
