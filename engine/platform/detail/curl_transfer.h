#pragma once
// One libcurl easy handle set up from an HttpRequest, with the project's fixed transfer rules
// (verification on, redirects followed only to http and https, and from https only to https; a
// bounded body). Shared by the polled and the blocking clients. Not movable: libcurl keeps pointers
// into it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/detail/curl_global.h"
#include "engine/platform/http_request.h"

namespace engine::platform::detail {

class CurlTransfer {
public:
    // Receives body bytes as they arrive; returning false fails the transfer as a data error.
    using Sink = std::function<bool(std::string_view chunk)>;

    CurlTransfer(const HttpRequest& request, bool keepAlive);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return easy_; }
    // Without a sink the body is collected in memory, up to the request's bound; a sink has no bound.
    void setSink(Sink sink);
    std::uint64_t bytesReceived() const { return received_; }

    // The response once libcurl reports `code`; the collected body moves into it.
    HttpResponse finish(CURLcode code);

private:
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);

    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char error_[CURL_ERROR_SIZE] = {};
    std::string body_;
    std::string statusLine_;
    Sink sink_;
    std::uint64_t received_ = 0;
    HttpRequest::BodyUse bodyUse_;
    std::size_t maxBodyBytes_;
    bool stoppedAtStatus_ = false;  // a status-only answer, ended on purpose at its first body byte
    bool tooLong_ = false;
};

}  // namespace engine::platform::detail
