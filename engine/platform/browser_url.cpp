/*
 * Parses an address with libcurl and returns it only when it is http or https with a host. The
 * unique_ptr deleters release the handle and each string on every return path.
 */
#include "engine/platform/browser_url.h"

#include <memory>

#include "engine/platform/detail/curl_global.h"

namespace engine::platform {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextDeleter {
    void operator()(char* p) const { curl_free(p); }
};
using Text = std::unique_ptr<char, TextDeleter>;

// Returns null when the address lacks the component or libcurl reports an error.
Text part(CURLU* url, CURLUPart which) {
    char* value = nullptr;
    if (curl_url_get(url, which, &value, 0) != CURLUE_OK) return nullptr;
    return Text(value);
}

}  // namespace

std::optional<std::string> browsableUrl(std::string_view text) {
    detail::ensureCurlGlobal();
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return std::nullopt;
    // The parser needs a terminated string; embedded NULs would silently shorten the address.
    std::string terminated(text);
    if (terminated.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, terminated.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    Text scheme = part(url.get(), CURLUPART_SCHEME);
    Text host = part(url.get(), CURLUPART_HOST);
    if (!scheme || !host || host.get()[0] == '\0') return std::nullopt;
    std::string s = scheme.get();
    if (s != "http" && s != "https") return std::nullopt;
    // Callers get the address as the parser reassembles it, not the original text.
    Text full = part(url.get(), CURLUPART_URL);
    if (!full) return std::nullopt;
    return std::string(full.get());
}

}  // namespace engine::platform
