/*
 * Fixes the request address at construction, then sends it from a frame routine as a GET, or as a
 * form POST when fields were given. load() waits frame by frame for the answer and passes the
 * finished request to dispatchEvent(), which copies it into a result for the listeners. The
 * routine works on this object's members, so the loader has to outlive it.
 */
#include "src/net/http_loader.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "src/common/logging/vimo_logger.h"
#include "src/net/cert_handler_manager.h"

namespace VimoUtils::Data {

namespace {

constexpr double kDispatchDelaySeconds = 0.5;

std::string withNoCacheParameter(std::string address) {
    if (!HTTPLoader::forceNoCache) return address;
    // Extends an existing query instead of starting a second one: "a?b=1" becomes "a?b=1&r=42",
    // plain "a" becomes "a?r=42".
    address += address.find('?') == std::string::npos ? "?r=" : "&r=";
    return address + std::to_string(engine::Random::range(1, 10000));
}

}  // namespace

HTTPLoader::HTTPLoader(std::string address) : url(withNoCacheParameter(std::move(address))) {}

HTTPLoader::HTTPLoader(std::string address, engine::platform::FormFields data)
    : formData(std::move(data)), url(withNoCacheParameter(std::move(address))) {}

std::uint64_t HTTPLoader::loadedBytes() const { return loader ? loader->bytesReceived() : 0; }

engine::Routine HTTPLoader::load() {
    co_await engine::EndOfFrame{};
    auto request =
        formData ? engine::platform::HttpRequest::postForm(url, *formData) : engine::platform::HttpRequest::get(url);
    // Certificate handler and time-out must be set before the request is moved into the WebRequest
    // below.
    CertHandler::CertHandlerManager::ApplyCertHandler(request);
    request.timeout = timeout;
    loader = std::make_unique<engine::platform::WebRequest>(std::move(request));
    loader->send(engine::platform::PlatformServices::of(engine::World::current()).webRequests());
    co_await engine::Until{[this] { return loader->isDone(); }};
    co_await engine::Seconds{kDispatchDelaySeconds};
    dispatchEvent(*loader);
}

void HTTPLoader::dispatchEvent(const engine::platform::WebRequest& _loader) {
    if (loadComplete_.empty()) {
        Common::Logging::VIMOLogger::LogWarning("HTTPLoeader will not dispatch event, no listeners!");
        return;
    }
    const auto body = _loader.bytes();
    std::vector<std::uint8_t> bytes(body.begin(), body.end());
    const bool failed = _loader.result() != engine::platform::WebResult::Success;
    std::string error;
    // Falls back to the result's name, because an empty error text means success to listeners.
    if (failed) error = _loader.error().empty() ? engine::platform::webResultName(_loader.result()) : _loader.error();
    // On failure only the text is blanked; received bytes are still passed on.
    const HTTPResult result(failed ? std::string() : _loader.text(), std::move(error), std::move(bytes));
    loadComplete_.raise(*this, result);
}

}  // namespace VimoUtils::Data
