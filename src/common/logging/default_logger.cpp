#include "src/common/logging/default_logger.h"

#include "engine/core/console_log.h"
#include "src/common/logging/capture_guard.h"
#include "src/common/logging/tagged_text.h"

namespace VimoUtils::Common::Logging {

namespace {

// The console has no notion of a context object yet, so the context is not passed on.
void WriteToConsole(engine::LogKind kind, const std::string& text) {
    ScopedIgnoreCapture guard;
    engine::ConsoleLog::write(kind, text);
}

}  // namespace

void DefaultLogger::LogError(const Tags& tags, const MessageText& message) {
    WriteToConsole(engine::LogKind::Error, WriteTag(tags, message));
}
void DefaultLogger::LogError(const Tags& tags, const MessageText& message, LogContext) { LogError(tags, message); }

// C++ exceptions have no data table to carry the tags, so they go before the exception's text.
void DefaultLogger::LogException(const Tags& tags, const LoggedException& exception) {
    if (exception.IsNull()) return;
    WriteToConsole(engine::LogKind::Exception, ComposeTaggedText(tags, exception.Text()));
}
void DefaultLogger::LogException(const Tags& tags, const LoggedException& exception, LogContext) {
    LogException(tags, exception);
}

void DefaultLogger::LogWarning(const Tags& tags, const MessageText& message) {
    WriteToConsole(engine::LogKind::Warning, WriteTag(tags, message));
}
void DefaultLogger::LogWarning(const Tags& tags, const MessageText& message, LogContext) { LogWarning(tags, message); }

void DefaultLogger::Log(const Tags& tags, const MessageText& message) {
    WriteToConsole(engine::LogKind::Log, WriteTag(tags, message));
}
void DefaultLogger::Log(const Tags& tags, const MessageText& message, LogContext) { Log(tags, message); }

bool DefaultLogger::CanHandle(const Tags&, bool isCapture) const { return !isCapture; }

}  // namespace VimoUtils::Common::Logging
