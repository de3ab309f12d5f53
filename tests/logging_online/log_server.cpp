/*
 * Runs a TLS server on a loopback port picked by the system and records what clients send. The
 * constructor sets the handlers, binds, starts the listening thread and returns once the server is
 * running, so host() can be used at once. Handlers write the count and the uploads under one
 * mutex; the accessors take it too and return copies.
 */
#include "tests/logging_online/log_server.h"

#include <httplib.h>

#include <stdexcept>

namespace vimo_test {

LogServer::LogServer(SwitchAnswer answer, const std::filesystem::path& cert, const std::filesystem::path& key)
    : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {
    if (!server_->is_valid()) throw std::runtime_error("TLS log server could not load its certificate");
    // Runs ahead of routing, so a request for an unknown path counts too; Unhandled passes it on.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get("/uploads/LOGGER", [answer](const httplib::Request&, httplib::Response& r) {
        r.status = answer.status;
        r.set_content(answer.body, "text/plain");
    });
    server_->Post("/Logging/WriteLog", [this](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard lock(mutex_);
        uploads_.push_back({q.get_header_value("Content-Type"), q.body});
        r.set_content("OK", "text/plain");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a log server");
    server_->set_keep_alive_max_count(1);  // one request per connection: no idle wait when stopping
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

LogServer::~LogServer() {
    // Stopping makes listen_after_bind() return, without which the join would wait forever.
    server_->stop();
    thread_.join();
}

std::string LogServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

int LogServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Upload> LogServer::uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

}  // namespace vimo_test
