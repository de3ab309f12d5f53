#pragma once
// What an HTTP request asks for and what came back, shared by the frame-polled WebRequest and the
// blocking client. Redirects are followed; server certificates are always verified (chain and host
// name); the certificate policy only chooses which authorities are trusted.
#include <chrono>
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

    Method method = Method::Get;
    std::string url;  // http, https or file
    std::string body;
    std::vector<HttpHeader> headers;
    std::chrono::milliseconds timeout{0};  // whole transfer; 0: no limit
    CertificatePolicy certificates;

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
