/*
 * Runs an httplib server on its own thread and records each GET path before answering. The
 * constructors choose plain HTTP or TLS; start() then registers the handler, binds a port and
 * waits until the server runs, so host() is usable at once. Handler threads and the test share the
 * path list and the release flag under one mutex. The destructor releases hanging requests first,
 * then stops the server and joins its thread.
 */
#include "tests/net/support/probe_server.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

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
    server_->Get(".*", [this, answer](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        paths_.push_back(request.path);
        // The landing page skips the configured answer; otherwise a client following a redirect
        // would be sent here again and again.
        if (request.path == kLandingPath) return;
        // Waiting lets go of the mutex, so paths() still works while a request hangs.
        if (answer.hangs)  // the bound only keeps a broken test from hanging the shutdown
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return releasedFlag_; });
        if (answer.status >= 300 && answer.status < 400) response.set_redirect(kLandingPath, answer.status);
        else
            response.status = answer.status;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a probe server");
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

std::vector<std::string> ProbeServer::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

}  // namespace vimo_test
