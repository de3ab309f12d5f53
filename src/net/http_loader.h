#pragma once
// Fetches one address through the platform's web requests inside a frame routine and reports the body
// (text and bytes) or the error to its listeners half a second (scaled time) after the answer.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/platform/http_request.h"
#include "engine/platform/web_request.h"

namespace VimoUtils::Data {

class HTTPLoader {
public:
    struct HTTPResult {
        HTTPResult(std::string _content, std::string _error, std::vector<std::uint8_t> _bytes)
            : content(std::move(_content)), error(std::move(_error)), bytes(std::move(_bytes)) {}
        std::string content;  // the body as text; empty on error
        std::string error;    // the platform's error text; empty on success
        std::vector<std::uint8_t> bytes;
    };
    using LoadCompleteListener = engine::Event<HTTPLoader&, const HTTPResult&>;

    // A bounded request: a server that never answers ends as a connection error.
    static constexpr std::chrono::seconds kDefaultTimeout{60};

    // When on, constructors append a random "r" query parameter so no cache answers.
    static inline bool forceNoCache = false;

    explicit HTTPLoader(std::string address);
    HTTPLoader(std::string address, engine::platform::FormFields data);
    HTTPLoader(const HTTPLoader&) = delete;
    HTTPLoader& operator=(const HTTPLoader&) = delete;

    const std::string& address() const { return url; }
    // Body bytes received so far; 0 before the request exists.
    std::uint64_t loadedBytes() const;
    LoadCompleteListener& LoadComplete() { return loadComplete_; }

    // The frame routine of the request; the caller runs it on a component of its own, once.
    engine::Routine load();
    // Reports a finished request to the listeners; without listeners it only warns.
    void dispatchEvent(const engine::platform::WebRequest& _loader);

    // The platform request, null before load() created it.
    const engine::platform::WebRequest* request() const { return loader.get(); }

    std::chrono::milliseconds timeout = kDefaultTimeout;

private:
    std::optional<engine::platform::FormFields> formData;
    std::string url;
    std::unique_ptr<engine::platform::WebRequest> loader;
    LoadCompleteListener loadComplete_;
};

}  // namespace VimoUtils::Data
