#pragma once
// The hidden half of the online log: owns the queue of unsent entries, asks the publisher's web server
// once per run whether online logging is wanted and, when it is, uploads the queue once a second until
// the application quits. A "VIMO_DISABLE_LOGGING" file in the application-data folder switches it off.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "src/common/logging/log_tags.h"
#include "src/common/logging/logged_exception.h"
#include "src/logging_online/log_data.h"
#include "src/logging_online/online_logger_crypto.h"
#include "src/logging_online/online_logger_settings.h"

namespace VimoUtils::Common::Logging::Online {

class InternalOnlineLogger : public engine::Component {
public:
    // Start-up gives the deployment's settings before Init(); without them nothing is sent.
    static void Configure(OnlineLoggerSettings settings);
    // Creates the "OnlineLogger" object (kept across scenes) with the component, unless one exists.
    static void Init();
    // The component; before Init() it logs "Call Init first!" and gives null.
    static InternalOnlineLogger* Instance();
    // Queues an entry; from any thread. Entries logged after the component is gone are dropped.
    static void Log(const std::string& message, const Tags& tags, LogLevel level, const std::string& stackTrace);
    static void LogException(const LoggedException& ex, const Tags& tags, LogLevel level);
    // The calling thread's stack without its first lines (all of it for 0 or less, or too many).
    static std::string GetFilteredStackTrace(int linesToIgnore);
    // Forgets the configuration and the instance (tests).
    static void ResetForTests();

    // Session replays and the content check: the switch's answer comes from here instead of the web
    // server (none while it is still coming), and nothing is uploaded.
    using SwitchAnswer = std::function<std::optional<bool>()>;
    static inline std::function<SwitchAnswer()> AskSwitch;
    // Raised on the main thread with the switch's answer (session recordings).
    static inline engine::Event<bool> SwitchAnswered;

    // Fills an entry with this run's identifier, the process id, the time and a fresh nonce and queues it,
    // unless online logging is off for the run.
    void WriteLog(const std::string& message, const Tags& tags, LogLevel level, const std::string& stackTrace);
    void AppIsQuittting() { IsQuitting.store(true); }

    // A copy of the queue (tests).
    std::vector<LogData> UnsentForTests() const;

    std::string UUID;
    std::string ProductID;
    std::atomic<bool> IsQuitting{false};
    std::atomic<bool> CanSend{false};

protected:
    void awake() override;
    void onDestroy() override;

private:
    enum class Switch { ASKING, ON, OFF };

    engine::Routine CheckCanSend();
    engine::Routine AskWebServer(bool& on);
    engine::Routine SendData();
    engine::Routine Send();
    void switchOff();
    std::string uuidFromPreferences() const;

    OnlineLoggerSettings settings_;
    std::optional<OnlineLoggerCrypto> Crypto;
    std::atomic<Switch> switch_{Switch::ASKING};
    mutable std::mutex unsentLock_;
    std::vector<LogData> Unsent;  // guarded by unsentLock_
};

}  // namespace VimoUtils::Common::Logging::Online
