#include "engine/platform/detail/curl_transfer.h"

#include <algorithm>
#include <cctype>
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

bool isHttps(std::string_view url) {
    constexpr std::string_view scheme = "https:";
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    return std::string(line);
}

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, bool keepAlive)
    : bodyUse_(request.bodyUse), maxBodyBytes_(request.maxBodyBytes) {
    ensureCurlGlobal();
    easy_ = curl_easy_init();
    if (!easy_) throw std::bad_alloc();

    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A secure request never continues in clear, whatever the server says.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(request.url) ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
    // Refuses an announced length at once; the write callback counts what really arrives unpacked.
    if (bodyUse_ == HttpRequest::BodyUse::Keep)
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));

    // Verification stays on whatever the policy says; a CA file only replaces the trusted authorities.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.certificates.caFile.empty()) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, request.certificates.caFile.c_str());
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }

    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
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

void CurlTransfer::setSink(Sink sink) {
    sink_ = std::move(sink);
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{0});
}

std::size_t CurlTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    std::string_view chunk(data, bytes);
    if (transfer->bodyUse_ == HttpRequest::BodyUse::StatusOnly) {
        transfer->stoppedAtStatus_ = true;
        return 0;  // ends the transfer: the status is in, the body is not wanted
    }
    if (transfer->sink_) {
        if (!transfer->sink_(chunk)) return 0;
    } else {
        if (bytes > transfer->maxBodyBytes_ - transfer->body_.size()) {
            transfer->tooLong_ = true;
            return 0;
        }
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
    const bool cutShort = code == CURLE_WRITE_ERROR && stoppedAtStatus_;
    const bool tooLong = (code == CURLE_WRITE_ERROR && tooLong_) || code == CURLE_FILESIZE_EXCEEDED;
    // Cut short on purpose, or an error status with a body too long: the status is the answer.
    if (cutShort || (tooLong && response.statusCode >= 400)) code = CURLE_OK;
    response.result = classify(code, response.statusCode);
    if (response.result == WebResult::ProtocolError)
        response.error = statusLine_.empty() ? "HTTP error " + std::to_string(response.statusCode) : statusLine_;
    else if (tooLong)
        response.error = "Response body over " + std::to_string(maxBodyBytes_) + " bytes";
    else if (response.result != WebResult::Success)
        response.error = error_[0] != '\0' ? std::string(error_) : std::string(curl_easy_strerror(code));
    response.body = std::move(body_);
    return response;
}

}  // namespace engine::platform::detail
