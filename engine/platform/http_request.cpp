/*
 * Builds requests and guards their header block. The factories fill in an HttpRequest: postForm()
 * encodes its fields and hands the result to postRaw(), which sets the content type through
 * setHeader(). That method is where names and values are checked; entries pushed straight into the
 * headers vector bypass it.
 */
#include "engine/platform/http_request.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/platform/detail/curl_global.h"

namespace engine::platform {

namespace {

// The four-iterator form of std::equal also returns false for different lengths. The unsigned char
// parameters matter because std::tolower is undefined for negative values.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool validName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

bool validValue(std::string_view value) {
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
    // would end before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string escape(const std::string& text) {
    detail::ensureCurlGlobal();
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) throw std::bad_alloc();
    // Percent-encoding turns a NUL in the text into %00, so reading up to the terminator yields
    // the whole result.
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

}  // namespace

const char* webResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress: return "in progress";
        case WebResult::Success: return "success";
        case WebResult::ConnectionError: return "connection error";
        case WebResult::ProtocolError: return "protocol error";
        case WebResult::DataProcessingError: return "data processing error";
    }
    return "in progress";
}

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::postForm(std::string url, const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least '=', so the body is empty only before the first one. The field
        // "a b" with value "1&2" becomes a%20b=1%262.
        if (!body.empty()) body += '&';
        body += escape(name) + '=' + escape(value);
    }
    return postRaw(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::postRaw(std::string url, std::string body, std::string_view contentType) {
    HttpRequest request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.setHeader("Content-Type", contentType);
    return request;
}

void HttpRequest::setHeader(std::string_view name, std::string_view value) {
    // Checking before the erase leaves the existing headers untouched when this throws.
    if (!validName(name) || !validValue(value))
        throw std::invalid_argument("Invalid HTTP header: " + std::string(name));
    std::erase_if(headers, [&](const HttpHeader& h) { return sameName(h.name, name); });
    headers.push_back({std::string(name), std::string(value)});
}

}  // namespace engine::platform
