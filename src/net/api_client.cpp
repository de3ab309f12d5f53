#include "src/net/api_client.h"

#include <memory>

#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/web_request.h"
#include "src/common/log_excerpt.h"
#include "src/common/logging/vimo_logger.h"
#include "src/common/standalone_routine_helper.h"
#include "src/net/cert_handler_manager.h"
#include "src/net/request_timeout.h"

namespace VimoUtils::Data::API {

namespace {
constexpr const char* kUnknownError = "Unknown error";
// The API answers with small JSON envelopes; anything longer is not an answer of ours.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
}  // namespace

APIClient& APIClient::Instance() {
    static APIClient instance;
    return instance;
}

void APIClient::Configure(const APISettings& settings) { Instance().baseUrl_ = "https://" + settings.serverHost; }

void APIClient::GetAppVersion(const std::string& packageName, Callback<Responses::ServerVersion> callback,
                              double timeout) {
    Common::Logging::VIMOLogger::Log("Checking version number for package: " + packageName);
    Common::StandaloneRoutineHelper::StartRoutine(SendGetRequestRoutine<Responses::ServerVersion>(
                                                      "Products/Version/" + packageName, std::move(callback), timeout),
                                                  "API_VERSION_CHECK",
                                                  Common::StandaloneRoutineHelper::DestroyMode::DELAYED,
                                                  true);  // a scene change must not swallow the answer
}

engine::Routine APIClient::sendGetRequest(std::string method, double timeout,
                                          std::function<void(const Outcome&)> done) {
    auto get = engine::platform::HttpRequest::get(Instance().BASE_URL() + "/" + method);
    get.timeout = std::chrono::seconds(requestTimeoutSeconds(timeout));
    get.maxBodyBytes = kMaxAnswerBytes;
    CertHandler::CertHandlerManager::ApplyCertHandler(get);
    auto& world = engine::World::current();
    // Released when the routine ends, however it ends; a transfer still running is aborted then.
    auto request = std::make_unique<engine::platform::WebRequest>(std::move(get));
    request->send(engine::platform::PlatformServices::of(world).webRequests());

    co_await engine::NextFrame{};
    const double start = world.time().realtimeSinceStartup;
    while (!request->isDone() && world.time().realtimeSinceStartup - start < timeout) co_await engine::NextFrame{};

    if (request->isDone() && request->result() == engine::platform::WebResult::Success) {
        done({true, request->text(), {}});
    } else {
        engine::ConsoleLog::error("API request failed: " + Common::logExcerpt(request->error()));
        engine::ConsoleLog::error("API response: " + Common::logExcerpt(request->text()));
        engine::ConsoleLog::error(std::string("State: ") + engine::platform::webResultName(request->result()));
        done({false, {}, request->error().empty() ? kUnknownError : request->error()});
    }
    request.reset();
}

void APIClient::logUnreadable(const std::string& reason, const std::string& body) {
    engine::ConsoleLog::error("API response could not be read: " + Common::logExcerpt(reason));
    engine::ConsoleLog::error("API response: " + Common::logExcerpt(body));
}

}  // namespace VimoUtils::Data::API
