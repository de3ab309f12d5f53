/*
 * Queues log entries and posts them in batches while a switch on the web server allows it. Init
 * creates a host object that outlives scene changes; its awake checks the platform, the marker
 * file and the settings, then starts the routine that asks for the switch. Until the answer comes,
 * entries wait in Unsent: a yes starts the SendData loop, a no empties the queue and refuses later
 * entries. instanceLock guards the instance pointer and unsentLock_ the queue. Configure has to
 * run before awake, which copies the settings.
 */
#include "src/logging_online/internal_online_logger.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/process_reset.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/web_request.h"
#include "src/common/logging/call_stack.h"
#include "src/common/logging/vimo_logger.h"
#include "src/logging_online/online_logger_crypto.h"
#include "src/logging_online/secure_random.h"
#include "src/logging_online/upload_body.h"
#include "src/net/cert_handler_manager.h"

namespace VimoUtils::Common::Logging::Online {

namespace {

constexpr const char* kPreferenceKey = "OnlineLogger";
constexpr const char* kMarkerFile = "VIMO_DISABLE_LOGGING";
constexpr const char* kSwitchPath = "/uploads/LOGGER";
constexpr const char* kUploadPath = "/Logging/WriteLog";
constexpr double kUploadIntervalSeconds = 1.0;

std::optional<OnlineLoggerSettings> configured;  // main thread only

// Guards the instance against loggers on other threads while it comes and goes.
std::mutex instanceLock;
InternalOnlineLogger* instance = nullptr;
bool initRan = false;
engine::Ref<engine::GameObject> Host;

std::string trimmed(std::string_view text) {
    constexpr const char* kBlank = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

std::int32_t secondsSinceEpoch() {
    using namespace std::chrono;
    return static_cast<std::int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// The key material must be usable before anything is asked; what is wrong with it is never logged.
bool usable(const OnlineLoggerSettings& s) {
    if (s.webServerHost.empty() || s.apiServerHost.empty()) return false;
    try {
        // A secret that decodes to nothing is as unusable as one that throws.
        return !OnlineLoggerCrypto::SecretBytes(s.signatureSecret).empty();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void InternalOnlineLogger::Configure(OnlineLoggerSettings settings) { configured = std::move(settings); }

// Does nothing while an instance lives; after that one is destroyed, another call builds a new
// one.
void InternalOnlineLogger::Init() {
    {
        // The lock is released before the object is built. std::mutex is not recursive, so a Log
        // call made during the construction would otherwise block on its own thread.
        std::lock_guard lock(instanceLock);
        initRan = true;
        if (instance) return;
    }
    auto& world = engine::World::current();
    auto& host = world.createObject("OnlineLogger");
    world.keepAcrossScenes(host);
    Host = host;
    auto& logger = host.addComponent<InternalOnlineLogger>();
    std::lock_guard lock(instanceLock);
    instance = &logger;
}

// The error is only for a missing Init. Once Init has run, null is a quiet answer meaning that
// there is no instance at the moment.
InternalOnlineLogger* InternalOnlineLogger::Instance() {
    {
        std::lock_guard lock(instanceLock);
        if (initRan) return instance;
    }
    engine::ConsoleLog::error("Call Init first!");
    return nullptr;
}

void InternalOnlineLogger::Log(const std::string& message, const Tags& tags, LogLevel level,
                               const std::string& stackTrace) {
    {
        std::lock_guard lock(instanceLock);
        if (initRan) {
            // instanceLock stays held during the write, so onDestroy cannot finish in the middle
            // of it. The order is therefore instanceLock, then unsentLock_; code holding
            // unsentLock_ must not call Log.
            if (instance) instance->WriteLog(message, tags, level, stackTrace);
            return;
        }
    }
    engine::ConsoleLog::error("Call Init first!");
}

void InternalOnlineLogger::LogException(const LoggedException& ex, const Tags& tags, LogLevel level) {
    Log(ex.Text(), tags, level, CallStackText());
}

// With 5 frames and linesToIgnore 2, the last three are joined by line breaks. A count of zero, a
// negative one, or one of 5 or more skips nothing, so a captured stack never turns into an empty
// text.
std::string InternalOnlineLogger::GetFilteredStackTrace(int linesToIgnore) {
    const auto frames = CaptureCallStack();
    const std::size_t skip =
        linesToIgnore <= 0 || static_cast<std::size_t>(linesToIgnore) >= frames.size() ? 0 : linesToIgnore;
    std::string text;
    for (std::size_t i = skip; i < frames.size(); ++i) text += (i > skip ? "\n" : "") + frames[i];
    return text;
}

void InternalOnlineLogger::ResetForTests() {
    configured.reset();
    std::lock_guard lock(instanceLock);
    initRan = false;
    instance = nullptr;
    Host.reset();
}

// Each failed check ends in switchOff, which also discards entries queued so far; nothing in this
// class turns logging on again afterwards.
void InternalOnlineLogger::awake() {
    auto& platform = engine::platform::PlatformServices::of(world());
    if (!platform.configured()) {
        engine::ConsoleLog::warning("Online logging has no platform services and stays off");
        switchOff();
        return;
    }
    UUID = uuidFromPreferences();
    std::error_code error;
    // The overload with an error code does not throw; a folder that cannot be examined counts as
    // having no marker.
    if (std::filesystem::exists(platform.folders().appData / kMarkerFile, error)) {
        switchOff();
        return;
    }
    if (!configured || !usable(*configured)) {
        engine::ConsoleLog::warning("Online logging is not configured");
        switchOff();
        return;
    }
    // A private copy, so a later Configure does not change a logger that is already running.
    settings_ = *configured;
    try {
        Crypto.emplace(settings_.key, settings_.iv);
    } catch (const std::exception&) {
        engine::ConsoleLog::warning("Online logging is not configured");
        switchOff();
        return;
    }
    startRoutine(CheckCanSend());
    listen(platform.application().quitting(), [this] { AppIsQuittting(); });
}

void InternalOnlineLogger::onDestroy() {
    std::lock_guard lock(instanceLock);
    // Clears only its own registration, so a newer instance stays reachable.
    if (instance == this) instance = nullptr;
}

// The identifier is the second comma-separated field: "a,b,c" and "a,b" both give "b". Without the
// preference or without a comma a new identifier is made, and it is not written back here.
std::string InternalOnlineLogger::uuidFromPreferences() const {
    auto& preferences = engine::platform::PlatformServices::of(world()).preferences();
    if (!preferences.hasKey(kPreferenceKey)) return NewGuid();
    const std::string value = preferences.getString(kPreferenceKey);
    const auto comma = value.find(',');
    if (comma == std::string::npos) {
        engine::ConsoleLog::warning("The OnlineLogger preference has no identifier; this run uses a new one");
        return NewGuid();
    }
    const auto next = value.find(',', comma + 1);
    return value.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
}

void InternalOnlineLogger::WriteLog(const std::string& message, const Tags& tags, LogLevel level,
                                    const std::string& stackTrace) {
    LogData entry{
        UUID, ProductID, message, tags, level, stackTrace, static_cast<std::int32_t>(::getpid()), secondsSinceEpoch(),
        {}};
    // The nonce is made before the lock is taken, which keeps the time other logging threads wait
    // short.
    try {
        entry.NOnce = NewNOnce();
    } catch (const std::exception&) {
        return;  // an entry without a fresh nonce would be refused anyway
    }
    std::lock_guard lock(unsentLock_);
    // Checked under the same lock that switchOff holds while it sets OFF and clears. Checked
    // earlier, an entry could slip into the queue after the clearing and stay there.
    if (switch_.load() == Switch::OFF) return;
    Unsent.push_back(std::move(entry));
}

std::vector<LogData> InternalOnlineLogger::UnsentForTests() const {
    std::lock_guard lock(unsentLock_);
    return Unsent;
}

void InternalOnlineLogger::switchOff() {
    std::lock_guard lock(unsentLock_);
    switch_.store(Switch::OFF);
    Unsent.clear();
}

// AskSwitch, when set, replaces the web request and is polled until it holds a value.
// SwitchAnswered is raised before switch_ changes, so its listeners run while entries are still
// being queued.
engine::Routine InternalOnlineLogger::CheckCanSend() {
    bool on = false;
    if (AskSwitch) {
        auto answer = AskSwitch();
        co_await engine::Until{[&answer] { return answer().has_value(); }};
        on = *answer();
    } else {
        co_await AskWebServer(on);
    }
    SwitchAnswered.raise(on);
    if (on) {
        VIMOLogger::Log("Start online logging");
        CanSend.store(true);
        switch_.store(Switch::ON);
        startRoutine(SendData());
    } else {
        VIMOLogger::Log("Online logging is disabled");
        switchOff();
    }
}

// The reference points at a local of the awaiting CheckCanSend, which stays alive while that
// routine is suspended here.
engine::Routine InternalOnlineLogger::AskWebServer(bool& on) {
    auto request = engine::platform::HttpRequest::get("https://" + settings_.webServerHost + kSwitchPath);
    Data::CertHandler::CertHandlerManager::ApplyCertHandler(request);
    request.timeout = settings_.requestTimeout;
    engine::platform::WebRequest answer(std::move(request));
    answer.send(engine::platform::PlatformServices::of(world()).webRequests());
    co_await engine::Until{[&answer] { return answer.isDone(); }};
    // Only a successful request whose trimmed text is "1" switches on, so "1" with a trailing line
    // break counts; a failure, a timeout or any other text means off.
    on = answer.result() == engine::platform::WebResult::Success && trimmed(answer.text()) == "1";
}

// Each round waits for its upload to finish and then pauses, so uploads never overlap: one that
// takes 3 seconds puts the next start about 4 seconds after its own. IsQuitting is looked at only
// between rounds.
engine::Routine InternalOnlineLogger::SendData() {
    while (!IsQuitting.load()) {
        co_await Send();
        co_await engine::Seconds{kUploadIntervalSeconds};
    }
}

engine::Routine InternalOnlineLogger::Send() {
    if (!CanSend.load()) co_await engine::NextFrame{};
    std::vector<LogData> batch;
    {
        std::lock_guard lock(unsentLock_);
        // Swapping empties the queue in one short step; entries logged during the upload go into
        // the next batch.
        batch.swap(Unsent);
    }
    // With AskSwitch set nothing is posted, and the batch just taken is dropped.
    if (batch.empty() || AskSwitch) co_return;
    std::string body;
    try {
        body = BuildUploadBody(ToJson({std::move(batch)}), *Crypto, settings_.signatureSecret);
    } catch (const std::exception& e) {
        // Written straight to the console: reporting through this logger would queue a new entry
        // for each failed batch.
        engine::ConsoleLog::error(std::string("Online log batch dropped: ") + e.what());
        co_return;
    }
    auto request = engine::platform::HttpRequest::postRaw("https://" + settings_.apiServerHost + kUploadPath,
                                                          std::move(body), "text/plain");
    Data::CertHandler::CertHandlerManager::ApplyCertHandler(request);
    request.timeout = settings_.requestTimeout;
    engine::platform::WebRequest upload(std::move(request));
    upload.send(engine::platform::PlatformServices::of(world()).webRequests());
    // Waits for the end but does not read the result; the entries have already left Unsent, so a
    // failed upload is not repeated.
    co_await engine::Until{[&upload] { return upload.isDone(); }};
}

namespace {
const engine::ProcessReset resetForNextRun(&InternalOnlineLogger::ResetForTests, engine::ProcessReset::Stage::Logging);
}  // namespace

}  // namespace VimoUtils::Common::Logging::Online
