#include "tests/net/support/probe_server.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

#include "tests/engine/platform/support/gzip_bomb.h"

namespace vimo_test {

namespace {
constexpr const char* kLandingPath = "/landed";
}

ProbeServer::ProbeServer(ProbeAnswer answer) : server_(std::make_unique<httplib::Server>()) { start(answer); }

ProbeServer::ProbeServer(ProbeAnswer answer, const std::filesystem::path& cert, const std::filesystem::path& key)
    : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {
    if (!server_->is_valid()) throw std::runtime_error("TLS probe server could not load its certificate");
    start(answer);
}

void ProbeServer::start(ProbeAnswer answer) {
    // Writing to a client that left must fail the write, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    server_->Get(".*", [this, answer](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        paths_.push_back(request.path);
        if (request.path == kLandingPath) return;
        if (answer.hangs)  // the bound only keeps a broken test from hanging the shutdown
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return releasedFlag_; });
        if (answer.status >= 300 && answer.status < 400) {
            response.set_redirect(kLandingPath, answer.status);
            return;
        }
        response.status = answer.status;
        if (answer.trickles) {
            // A type the server does not compress, so every blank goes out at once.
            response.set_chunked_content_provider(
                "application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                    if (!sink.write(" ", 1)) {
                        std::lock_guard lock(mutex_);
                        clientLeft_ = true;
                        return false;
                    }
                    std::unique_lock lock(mutex_);
                    return !released_.wait_for(lock, std::chrono::milliseconds(20), [this] { return releasedFlag_; });
                });
        } else if (answer.gzipBomb) {
            static const std::string bomb = vimo_test::gzipBomb();
            response.set_header("Content-Encoding", "gzip");
            response.set_content(bomb, "application/octet-stream");
        } else if (!answer.body.empty()) {
            response.set_content(answer.body, "application/json");
        }
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a probe server");
    server_->set_keep_alive_max_count(1);  // one request per connection: no idle wait when stopping
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

ProbeServer::~ProbeServer() {
    {
        std::lock_guard lock(mutex_);
        releasedFlag_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::string ProbeServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

bool ProbeServer::clientLeft() const {
    std::lock_guard lock(mutex_);
    return clientLeft_;
}

std::vector<std::string> ProbeServer::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

}  // namespace vimo_test
