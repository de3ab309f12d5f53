/*
 * Declares a sink that writes errors, exceptions, warnings and plain messages to the engine
 * console. Overloads that take a context drop it and forward to the ones without. The using
 * declarations are needed because overriding some overloads of a name hides the base class's
 * others.
 */
#pragma once
#include "src/common/logging/abstract_logger.h"

namespace VimoUtils::Common::Logging {

// The engine console as a sink. It refuses captured lines, which came from the console in the first place.
class DefaultLogger : public AbstractLogger {
public:
    void LogError(const Tags& tags, const MessageText& message) override;
    void LogError(const Tags& tags, const MessageText& message, LogContext context) override;
    void LogException(const Tags& tags, const LoggedException& exception) override;
    void LogException(const Tags& tags, const LoggedException& exception, LogContext context) override;
    void LogWarning(const Tags& tags, const MessageText& message) override;
    void LogWarning(const Tags& tags, const MessageText& message, LogContext context) override;
    void Log(const Tags& tags, const MessageText& message) override;
    void Log(const Tags& tags, const MessageText& message, LogContext context) override;
    // Looks only at isCapture: the tags never cause a refusal here.
    bool CanHandle(const Tags& tags, bool isCapture) const override;
    using AbstractLogger::Log;
    using AbstractLogger::LogError;
    using AbstractLogger::LogException;
    using AbstractLogger::LogWarning;
};

}  // namespace VimoUtils::Common::Logging
