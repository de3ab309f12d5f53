#pragma once
// An asynchronous HTTP request: configure it, send() it through a WebRequestPump, then read the
// outcome once isDone(). Everything happens on the thread that polls the pump.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/http_request.h"

namespace engine::platform {

class WebRequestPump;
namespace detail {
struct WebRequestState;
}

class WebRequest {
public:
    explicit WebRequest(HttpRequest request);
    ~WebRequest();  // aborts a transfer still running
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;

    // Before send():
    void setHeader(std::string_view name, std::string_view value) { request().setHeader(name, value); }
    void setTimeout(int seconds);  // 0: no limit
    void setCertificatePolicy(CertificatePolicy policy);
    // The body goes to `file` instead of memory; the file is removed again unless the request succeeds.
    void downloadToFile(std::filesystem::path file);
    HttpRequest& request();

    // Starts the transfer; a request is sent once (a second send throws std::logic_error).
    void send(WebRequestPump& pump);
    // Stops a running transfer: done, connection error, "Request aborted".
    void abort();

    bool isDone() const;
    WebResult result() const;
    long statusCode() const;
    const std::string& error() const;
    const std::string& text() const;  // the body (empty when downloaded to a file)
    std::span<const std::uint8_t> bytes() const;
    std::uint64_t bytesReceived() const;  // body bytes so far
    const std::string& url() const;

private:
    std::unique_ptr<detail::WebRequestState> state_;
};

}  // namespace engine::platform
