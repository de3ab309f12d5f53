#pragma once
// A sink of the logging facade. The facade asks CanHandle first, then calls the operation of the
// message's kind; the forms with a context carry the scene object the message refers to.
#include <string>
#include <string_view>

#include "src/common/logging/log_context.h"
#include "src/common/logging/log_tags.h"
#include "src/common/logging/logged_exception.h"
#include "src/common/logging/message_text.h"

namespace VimoUtils::Common::Logging {

class AbstractLogger {
public:
    AbstractLogger() = default;
    AbstractLogger(const AbstractLogger&) = delete;
    AbstractLogger& operator=(const AbstractLogger&) = delete;
    virtual ~AbstractLogger() = default;

    virtual void Dispose() {}
    virtual void LogError(const Tags& tags, const MessageText& message) = 0;
    virtual void LogError(const Tags& tags, const MessageText& message, LogContext context) = 0;
    virtual void LogException(const Tags& tags, const LoggedException& exception) = 0;
    virtual void LogException(const Tags& tags, const LoggedException& exception, LogContext context) = 0;
    virtual void LogWarning(const Tags& tags, const MessageText& message) = 0;
    virtual void LogWarning(const Tags& tags, const MessageText& message, LogContext context) = 0;
    virtual void Log(const Tags& tags, const MessageText& message) = 0;
    virtual void Log(const Tags& tags, const MessageText& message, LogContext context) = 0;
    // isCapture: the message was captured from the engine console rather than logged through the facade.
    virtual bool CanHandle(const Tags& tags, bool isCapture) const = 0;
    virtual std::string WriteTag(const Tags& tags, const MessageText& message) const;

    void LogError(std::string_view tag, const MessageText& message) { LogError(Tags{std::string(tag)}, message); }
    void LogException(std::string_view tag, const LoggedException& exception) {
        LogException(Tags{std::string(tag)}, exception);
    }
    void LogWarning(std::string_view tag, const MessageText& message) { LogWarning(Tags{std::string(tag)}, message); }
    void Log(std::string_view tag, const MessageText& message) { Log(Tags{std::string(tag)}, message); }
};

}  // namespace VimoUtils::Common::Logging
