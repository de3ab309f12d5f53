#pragma once
// The program's one logging facade. Messages go to every registered sink that accepts them, in
// registration order (engine console, files, then whatever start-up adds); everything else written to the
// engine console is captured and handed to the sinks that take captured lines.
//
// Start-up: VIMOLogger::Init(environment) first, on the main thread; until then the facade (created on
// first use) has only the console sink.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/console_log.h"
#include "src/common/logging/abstract_logger.h"
#include "src/common/logging/default_logger.h"
#include "src/common/logging/file/file_logger.h"
#include "src/common/logging/file/log_file_environment.h"

namespace VimoUtils::Common::Logging {

class VIMOLogger {
public:
    using SinkList = std::vector<std::shared_ptr<AbstractLogger>>;

    static VIMOLogger& Instance();
    // Creates the file sink (which opens the general file) and registers it; later calls do nothing.
    static void Init(const File::LogFileEnvironment& environment);
    // Drops the facade so the next use starts afresh. Tests only: nothing may be logging meanwhile.
    static void ResetForTests();

    static void RegisterLogger(std::shared_ptr<AbstractLogger> logger);
    // Throws std::invalid_argument("logger") for null. The sink is not disposed.
    static void RemoveLogger(const std::shared_ptr<AbstractLogger>& logger);
    template <class T>
    static void RemoveLogger();

    template <class T>
    static void RegisterFileWriter();
    template <class T, class P, class Constructor>
    static void RegisterFileWriter(const P& param, Constructor constructor);
    template <class T>
    static bool RemoveFileWriter();

    // A snapshot, in registration order.
    SinkList Loggers() const;
    std::shared_ptr<File::FileLogger> FileLogger() const;

    static void LogError(const MessageText& message, std::string_view tag) { LogError(message, OneTag(tag)); }
    static void LogError(const MessageText& message, LogContext context, std::string_view tag) {
        LogError(message, context, OneTag(tag));
    }
    static void LogError(const MessageText& message, const Tags& tags = {}) {
        Instance().LogError(message, tags, false);
    }
    static void LogError(const MessageText& message, LogContext context, const Tags& tags = {}) {
        Instance().LogError(message, context, tags, false);
    }

    static void LogWarning(const MessageText& message, std::string_view tag) { LogWarning(message, OneTag(tag)); }
    static void LogWarning(const MessageText& message, LogContext context, std::string_view tag) {
        LogWarning(message, context, OneTag(tag));
    }
    static void LogWarning(const MessageText& message, const Tags& tags = {}) {
        Instance().LogWarning(message, tags, false);
    }
    static void LogWarning(const MessageText& message, LogContext context, const Tags& tags = {}) {
        Instance().LogWarning(message, context, tags, false);
    }

    static void Log(const MessageText& message, std::string_view tag) { Log(message, OneTag(tag)); }
    static void Log(const MessageText& message, LogContext context, std::string_view tag) {
        Log(message, context, OneTag(tag));
    }
    static void Log(const MessageText& message, const Tags& tags = {}) { Instance().Log(message, tags, false); }
    static void Log(const MessageText& message, LogContext context, const Tags& tags = {}) {
        Instance().Log(message, context, tags, false);
    }

    static void LogException(const LoggedException& exception, std::string_view tag) {
        LogException(exception, OneTag(tag));
    }
    static void LogException(const LoggedException& exception, LogContext context, std::string_view tag) {
        LogException(exception, context, OneTag(tag));
    }
    static void LogException(const LoggedException& exception, const Tags& tags = {}) {
        Instance().LogException(exception, tags, false);
    }
    static void LogException(const LoggedException& exception, LogContext context, const Tags& tags = {}) {
        Instance().LogException(exception, context, tags, false);
    }

    // The fan-out. A sink that throws stops this message's fan-out and the exception reaches the caller.
    void LogError(const MessageText& message, const Tags& tags, bool isCapture);
    void LogError(const MessageText& message, LogContext context, const Tags& tags, bool isCapture);
    void LogWarning(const MessageText& message, const Tags& tags, bool isCapture);
    void LogWarning(const MessageText& message, LogContext context, const Tags& tags, bool isCapture);
    void Log(const MessageText& message, const Tags& tags, bool isCapture);
    void Log(const MessageText& message, LogContext context, const Tags& tags, bool isCapture);
    void LogException(const LoggedException& exception, const Tags& tags, bool isCapture);
    void LogException(const LoggedException& exception, LogContext context, const Tags& tags, bool isCapture);

    VIMOLogger(const VIMOLogger&) = delete;
    VIMOLogger& operator=(const VIMOLogger&) = delete;
    ~VIMOLogger();

private:
    VIMOLogger();

    static Tags OneTag(std::string_view tag) { return {std::string(tag)}; }
    void Capture(engine::LogKind kind, const std::string& message);
    std::shared_ptr<const SinkList> Snapshot() const;
    // Adds the sink unless present; false when it was.
    bool Add(std::shared_ptr<AbstractLogger> logger);
    bool Remove(const std::shared_ptr<AbstractLogger>& logger);

    template <class Call>
    void FanOut(const Tags& tags, bool isCapture, Call&& call) {
        const auto sinks = Snapshot();
        for (const auto& sink : *sinks) {
            if (sink->CanHandle(tags, isCapture)) call(*sink);
        }
    }

    // Copied on change, so a fan-out only takes a reference under the lock.
    mutable std::mutex loggersLock_;
    std::shared_ptr<const SinkList> loggers_;
    mutable std::mutex fileLoggerLock_;
    std::shared_ptr<File::FileLogger> fileLogger_;
    engine::EventToken captureToken_ = 0;
};

template <class T>
void VIMOLogger::RemoveLogger() {
    if constexpr (std::is_same_v<T, DefaultLogger>) engine::ConsoleLog::warning("Removing default logger");
    const auto sinks = Instance().Snapshot();
    for (const auto& sink : *sinks) {
        if (std::dynamic_pointer_cast<T>(sink)) RemoveLogger(sink);
    }
}

template <class T>
void VIMOLogger::RegisterFileWriter() {
    const auto files = Instance().FileLogger();
    if (!files || !files->template RegisterWriter<T>()) engine::ConsoleLog::error("File writer not registered");
}

template <class T, class P, class Constructor>
void VIMOLogger::RegisterFileWriter(const P& param, Constructor constructor) {
    const auto files = Instance().FileLogger();
    if (!files || !files->template RegisterWriter<T>(param, std::move(constructor))) {
        engine::ConsoleLog::error("File writer not registered");
    }
}

template <class T>
bool VIMOLogger::RemoveFileWriter() {
    const auto files = Instance().FileLogger();
    const bool removed = files && files->template RemoveWriter<T>();
    if (!removed) engine::ConsoleLog::error("File writer not registered");
    return removed;
}

}  // namespace VimoUtils::Common::Logging
