#pragma once
// What an HTTP request asks for and what came back, shared by the frame-polled WebRequest and the
// blocking client. Redirects are followed, never from https to http; server certificates are always
// verified (chain and host name); the certificate policy only chooses which authorities are trusted.
// A body kept in memory is bounded, counted after decompression, so a small compressed answer
// cannot unpack into gigabytes.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::platform {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "in progress", "success", "connection error", "protocol error", "data processing error".
const char* webResultName(WebResult result);

struct CertificatePolicy {
    std::filesystem::path caFile;  // PEM bundle of trusted authorities; empty: the system's store
};

struct HttpHeader {
    std::string name;
    std::string value;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };
    // What happens to the body of the answer.
    enum class BodyUse {
        Keep,       // kept in memory up to maxBodyBytes; a longer one fails as a data processing error
        StatusOnly  // only the status counts: the transfer ends at the first body byte, nothing is kept
    };
    static constexpr std::size_t kDefaultMaxBodyBytes = 1024 * 1024;

    Method method = Method::Get;
    std::string url;  // http, https or file
    std::string body;
    std::vector<HttpHeader> headers;
    std::chrono::milliseconds timeout{0};  // whole transfer; 0: no limit
    CertificatePolicy certificates;
    BodyUse bodyUse = BodyUse::Keep;
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;  // memory bodies only; a download to a file is not bounded

    static HttpRequest get(std::string url);
    // application/x-www-form-urlencoded body.
    static HttpRequest postForm(std::string url, const FormFields& fields);
    static HttpRequest postRaw(std::string url, std::string body, std::string_view contentType);

    // Replaces a header of the same name (case-insensitive). Throws std::invalid_argument for names
    // or values that would break the header block (line breaks, NUL, a bad name).
    void setHeader(std::string_view name, std::string_view value);
};

struct HttpResponse {
    WebResult result = WebResult::InProgress;
    long statusCode = 0;  // 0 when no HTTP answer arrived
    std::string error;    // empty on success
    std::string body;
};

}  // namespace engine::platform
