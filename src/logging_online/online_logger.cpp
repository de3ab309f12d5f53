#include "src/logging_online/online_logger.h"

#include <algorithm>

#include "engine/core/console_log.h"
#include "engine/core/process_reset.h"
#include "src/common/logging/call_stack.h"
#include "src/common/logging/common_tags.h"
#include "src/logging_online/internal_online_logger.h"

namespace VimoUtils::Common::Logging::Online {

namespace {

LogLevel errorLevel(const Tags& tags) {
    const bool critical = std::find(tags.begin(), tags.end(), CommonTags::CRITICAL) != tags.end();
    return critical ? LogLevel::CRITICAL : LogLevel::ERROR;
}

}  // namespace

void OnlineLogger::InitializeInternalLogger() {
    if (initialized_.exchange(true)) {
        engine::ConsoleLog::warning("Internal logger already initialized");
        return;
    }
    InternalOnlineLogger::Init();
}

OnlineLogger::OnlineLogger() : FilteredLogger({std::string(CommonTags::FILE_TAG)}) { CheckinInit(false); }

bool OnlineLogger::CheckinInit(bool silent) {
    if (initialized_.load()) return true;
    if (!silent)
        engine::ConsoleLog::error("InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() first");
    accepting_.store(false);
    return false;
}

bool OnlineLogger::CanHandle(const Tags& tags, bool isCapture) const {
    return accepting_.load() && FilteredLogger::CanHandle(tags, isCapture);
}

void OnlineLogger::Forward(const Tags& tags, const std::string& text, LogLevel level) {
    if (!CheckinInit(true)) return;
    InternalOnlineLogger::Log(text, tags, level, CallStackText());
}

void OnlineLogger::LogError(const Tags& tags, const MessageText& message) {
    Forward(tags, message.str(), errorLevel(tags));
}
void OnlineLogger::LogError(const Tags& tags, const MessageText& message, LogContext) { LogError(tags, message); }
void OnlineLogger::LogException(const Tags& tags, const LoggedException& exception) {
    if (exception.IsNull()) return;
    Forward(tags, exception.Text(), errorLevel(tags));
}
void OnlineLogger::LogException(const Tags& tags, const LoggedException& exception, LogContext) {
    LogException(tags, exception);
}
void OnlineLogger::LogWarning(const Tags& tags, const MessageText& message) {
    Forward(tags, message.str(), LogLevel::WARNING);
}
void OnlineLogger::LogWarning(const Tags& tags, const MessageText& message, LogContext) { LogWarning(tags, message); }
void OnlineLogger::Log(const Tags& tags, const MessageText& message) { Forward(tags, message.str(), LogLevel::INFO); }
void OnlineLogger::Log(const Tags& tags, const MessageText& message, LogContext) { Log(tags, message); }

namespace {
const engine::ProcessReset resetForNextRun(&OnlineLogger::ResetForTests, engine::ProcessReset::Stage::Logging);
}  // namespace

}  // namespace VimoUtils::Common::Logging::Online
