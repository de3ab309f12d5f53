/*
 * The constructor turns an HttpRequest into options on one easy handle and registers this object
 * as the callback argument. During the transfer libcurl calls onHeader, which remembers the latest
 * status line, and onBody, which feeds the sink or collects the body. Once the transfer ends,
 * finish() combines libcurl's code, the HTTP status and the saved texts into one HttpResponse. It
 * moves the body out, so a second call would not return it again.
 */
#include "engine/platform/detail/curl_transfer.h"

#include <new>

namespace engine::platform::detail {

namespace {

// libcurl reports CURLE_OK for any completed HTTP exchange, so the status decides here: 404 gives
// ProtocolError, 200 gives Success. A file URL has no HTTP status, so it arrives as 0 and counts
// as Success.
WebResult classify(CURLcode code, long status) {
    switch (code) {
        case CURLE_OK: return status >= 400 ? WebResult::ProtocolError : WebResult::Success;
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED: return WebResult::DataProcessingError;
        default: return WebResult::ConnectionError;
    }
}

std::string trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    return std::string(line);
}

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, bool keepAlive) {
    ensureCurlGlobal();
    easy_ = curl_easy_init();
    if (!easy_) throw std::bad_alloc();

    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A request may start at a file URL, but a server's redirect cannot lead to a local file.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);

    // Verification stays on whatever the policy says; a CA file only replaces the trusted authorities.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.certificates.caFile.empty()) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, request.certificates.caFile.c_str());
        // Clears the default certificate directory, which would otherwise still be consulted
        // beside the CA file.
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }

    if (request.method == HttpRequest::Method::Post) {
        // The size must be set before the copy; otherwise libcurl measures the body with strlen
        // and cuts it at an embedded NUL.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // A header name without a value removes the one libcurl may add itself, so a large post
        // does not wait for 100 Continue.
        headers_ = curl_slist_append(headers_, "Expect:");
    }
    if (!keepAlive) {
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
        headers_ = curl_slist_append(headers_, "Connection: close");
    }
    for (const auto& header : request.headers)
        headers_ = curl_slist_append(headers_, (header.name + ": " + header.value).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
}

CurlTransfer::~CurlTransfer() {
    // The handle refers to the header list without copying it, so the handle goes first.
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    std::string_view chunk(data, bytes);
    if (transfer->sink_) {
        // Returning a count other than the chunk's size makes libcurl stop with CURLE_WRITE_ERROR,
        // which classify() maps to DataProcessingError. The refused chunk is not counted as
        // received.
        if (!transfer->sink_(chunk)) return 0;
    } else {
        transfer->body_.append(chunk);
    }
    transfer->received_ += bytes;
    return bytes;
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    // After redirects the last status line is the one that counts.
    if (line.rfind("HTTP/", 0) == 0) static_cast<CurlTransfer*>(self)->statusLine_ = trimmed(line);
    return bytes;
}

HttpResponse CurlTransfer::finish(CURLcode code) {
    HttpResponse response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.result = classify(code, response.statusCode);
    if (response.result == WebResult::ProtocolError)
        response.error = statusLine_.empty() ? "HTTP error " + std::to_string(response.statusCode) : statusLine_;
    else if (response.result != WebResult::Success)
        response.error = error_[0] != '\0' ? std::string(error_) : std::string(curl_easy_strerror(code));
    response.body = std::move(body_);
    return response;
}

}  // namespace engine::platform::detail
