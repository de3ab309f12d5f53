#include "tests/engine/platform/support/local_http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/platform/process_launcher.h"
#include "engine/platform/testing/temp_folder.h"

namespace vimo_test {

namespace fs = std::filesystem;

namespace {

void run(const std::vector<std::string>& argv) {
    auto pid = engine::platform::spawnProcess(argv);
    int status = 0;
    // The order matters: the pid is read only if the spawn succeeded, and the exit code only if
    // the process exited normally. A process killed by a signal therefore counts as a failure too.
    // The message names the subcommand, such as "req", so argv needs at least two entries.
    if (!pid || ::waitpid(*pid, &status, 0) != *pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("openssl failed: " + argv.at(1));
}

// "-nodes" leaves the key without a passphrase, so openssl does not stop to ask for one and the
// server can load the key unattended.
const std::vector<std::string> kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With "-x509", req writes a finished certificate signed by its own new key instead of a signing
// request. It serves both the test authority and the self-signed server; the extensions passed in
// make the difference.
void selfSigned(const fs::path& cert, const fs::path& key, const std::string& cn, const std::vector<std::string>& ext) {
    run(join(join({"openssl", "req", "-x509"}, kEcKey),
             join({"-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=" + cn}, ext)));
}

// Works in two steps: a new key with a signing request, then a certificate issued from that
// request by the authority's key.
void signedBy(const fs::path& ca, const fs::path& caKey, const fs::path& cert, const fs::path& key,
              const std::string& cn, const std::string& altName) {
    fs::path csr = cert;
    // Appends to the whole name, giving "server.pem.csr", so the requests for different
    // certificates do not collide.
    csr += ".csr";
    run(join(join({"openssl", "req"}, kEcKey),
             {"-keyout", key, "-out", csr, "-subj", "/CN=" + cn, "-addext", "subjectAltName=" + altName}));
    // Without "-copy_extensions copy" the alternative name in the request would be dropped from
    // the certificate, and the host check would have nothing to match.
    run({"openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", caKey, "-CAcreateserial", "-out", cert, "-days",
         "2", "-copy_extensions", "copy"});
}

}  // namespace

const TestCertificates& testCertificates() {
    // Declared before the certificates' paths and static like them, so the files stay on disk
    // until the program ends. Initialization runs once even if several threads call; if openssl
    // fails, the exception reaches the caller and the next call tries again.
    static engine::platform::testing::TempFolder folder;
    static const TestCertificates certs = [] {
        TestCertificates c;
        fs::path caKey = folder / "ca.key";
        c.caCert = folder / "ca.pem";
        selfSigned(
            c.caCert, caKey, "Vimo Test CA",
            {"-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
        c.serverCert = folder / "server.pem";
        c.serverKey = folder / "server.key";
        // Clients connect by address, so the alternative name has to be of the IP kind.
        signedBy(c.caCert, caKey, c.serverCert, c.serverKey, "127.0.0.1", "IP:127.0.0.1");
        c.wrongHostCert = folder / "wrong.pem";
        c.wrongHostKey = folder / "wrong.key";
        // Signed by the same authority as the good certificate, so the name is the only thing
        // wrong with it.
        signedBy(c.caCert, caKey, c.wrongHostCert, c.wrongHostKey, "wrong-host.invalid", "DNS:wrong-host.invalid");
        c.selfSignedCert = folder / "self.pem";
        c.selfSignedKey = folder / "self.key";
        // The name is right here; what is missing is a signature by the authority.
        selfSigned(c.selfSignedCert, c.selfSignedKey, "127.0.0.1", {"-addext", "subjectAltName=IP:127.0.0.1"});
        return c;
    }();
    return certs;
}

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) { start(); }

LocalHttpServer::LocalHttpServer(const fs::path& cert, const fs::path& key)
    : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())), tls_(true) {
    // Checked before start(), so a failure throws while no thread is running yet.
    if (!server_->is_valid()) throw std::runtime_error("TLS server could not load its certificate");
    start();
}

void LocalHttpServer::start() {
    auto& s = *server_;
    s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("not here", "text/plain");
    });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
        r.status = 500;
        r.set_content("boom", "text/plain");
    });
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    s.Get("/connection", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_header_value("Connection"), "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    s.Get("/goto", [](const httplib::Request& q, httplib::Response& r) { r.set_redirect(q.get_param_value("to")); });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
        std::unique_lock lock(mutex_);
        // The bound only keeps a broken test from hanging the server's shutdown.
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return releasedFlag_; });
        r.set_content("late", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_header_value("Content-Type") + "|" + q.body + "|" + q.get_header_value("X-Test"),
                      "text/plain");
    });
    port_ = s.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a test server");
    // The socket already listens, so clients may connect before the accept loop runs.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the loop has started would be lost and the join would hang.
    while (!server_->is_running()) std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    // Must come first: a handler still waiting in /slow would hold up the join until its 20-second
    // bound ran out.
    releaseSlow();
    server_->stop();
    thread_.join();
}

void LocalHttpServer::releaseSlow() {
    {
        // Setting the flag under the lock prevents a lost wake-up between a handler's check of the
        // flag and its wait.
        std::lock_guard lock(mutex_);
        releasedFlag_ = true;
    }
    released_.notify_all();
}

std::string LocalHttpServer::url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

int refusedPort() {
    // The address is zero-initialized, so it asks for port 0 and the system assigns a free one;
    // getsockname then reads that number back in network byte order.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // bound but never listened: connections are refused
    return ntohs(address.sin_port);
}

}  // namespace vimo_test

#if defined(__SANITIZE_THREAD__)
// The distribution's cpp-httplib is a prebuilt, uninstrumented library: the sanitizer sees only the
// memcpy/memcmp calls its server threads make and reports them as races. Our code is still checked.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }
#endif
