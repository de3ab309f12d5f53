#pragma once
// The logging facade's online sink: messages tagged "SAVE_FILE" become entries of the online log
// (Log as INFO, LogWarning as WARNING, LogError and LogException as ERROR, or CRITICAL when tagged so).
// Start-up calls InitializeInternalLogger() before registering one; a sink made before that takes nothing.
#include <atomic>

#include "src/common/logging/filtered_logger.h"
#include "src/logging_online/log_level.h"

namespace VimoUtils::Common::Logging::Online {

class OnlineLogger : public FilteredLogger {
public:
    // Once per run; a second call only warns "Internal logger already initialized".
    static void InitializeInternalLogger();
    static bool InternalLoggerInitialized() { return initialized_.load(); }
    // Forgets the initialisation (tests).
    static void ResetForTests() { initialized_.store(false); }

    OnlineLogger();

    // Whether the internal logger was initialised; when not, the sink stops accepting messages and,
    // unless silent, says so on the engine console.
    bool CheckinInit(bool silent);
    bool CanHandle(const Tags& tags, bool isCapture) const override;

    void LogError(const Tags& tags, const MessageText& message) override;
    void LogError(const Tags& tags, const MessageText& message, LogContext context) override;
    void LogException(const Tags& tags, const LoggedException& exception) override;
    void LogException(const Tags& tags, const LoggedException& exception, LogContext context) override;
    void LogWarning(const Tags& tags, const MessageText& message) override;
    void LogWarning(const Tags& tags, const MessageText& message, LogContext context) override;
    void Log(const Tags& tags, const MessageText& message) override;
    void Log(const Tags& tags, const MessageText& message, LogContext context) override;

private:
    void Forward(const Tags& tags, const std::string& text, LogLevel level);

    static inline std::atomic<bool> initialized_{false};
    std::atomic<bool> accepting_{true};
};

}  // namespace VimoUtils::Common::Logging::Online
