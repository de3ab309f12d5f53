#pragma once
// The log files as a sink: every message goes to the general file, and also to each registered writer
// that handles one of its tags. Writers are looked up under the map lock and written outside it, and no
// console report is made while a lock is held: reports are captured and come back here.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/console_log.h"
#include "src/common/logging/file/default_file_writer.h"
#include "src/common/logging/file/log_file_environment.h"
#include "src/common/logging/file/log_file_writer.h"
#include "src/common/logging/unfiltered_logger.h"

namespace VimoUtils::Common::Logging::File {

class FileLogger : public UnfilteredLogger {
public:
    // Opens the general file at once.
    explicit FileLogger(LogFileEnvironment environment);

    const LogFileEnvironment& Environment() const { return environment_; }
    std::shared_ptr<File::DefaultFileWriter> DefaultFileWriter() const { return defaultFileWriter_; }

    // Registers a T built from this logger's environment (T(const LogFileEnvironment&)).
    template <class T>
    bool RegisterWriter() {
        return RegisterNewWriter<T>([this] { return std::make_shared<T>(environment_); });
    }

    // Registers constructor(param, environment); refused when param is null.
    template <class T, class P, class Constructor>
    bool RegisterWriter(const P& param, Constructor constructor) {
        if constexpr (requires { param == nullptr; }) {
            if (param == nullptr) return false;
        }
        return RegisterNewWriter<T>([&] { return std::shared_ptr<T>(constructor(param, environment_)); });
    }

    template <class T>
    bool VerifyWriterType() {
        if constexpr (std::is_same_v<T, File::DefaultFileWriter>) {
            engine::ConsoleLog::error("DefaultFileWriter cannot be registered");
            return false;
        } else {
            return !HasWriterOfType(typeid(T));
        }
    }

    bool ProcessNewWriter(std::shared_ptr<LogFileWriter> writer);

    // Removed writers are dropped, not disposed, and no longer follow the quit notification; each closes
    // its file when its last user lets go.
    template <class T>
    bool RemoveWriter() {
        if constexpr (std::is_same_v<T, File::DefaultFileWriter>) {
            return false;
        } else {
            return RemoveWritersOfType(typeid(T));
        }
    }

    static Tags AddTag(const Tags& existingTags, std::string_view tag);

    void Dispose() override;
    void LogError(const Tags& tags, const MessageText& message) override;
    void LogError(const Tags& tags, const MessageText& message, LogContext context) override;
    void LogException(const Tags& tags, const LoggedException& exception) override;
    void LogException(const Tags& tags, const LoggedException& exception, LogContext context) override;
    void LogWarning(const Tags& tags, const MessageText& message) override;
    void LogWarning(const Tags& tags, const MessageText& message, LogContext context) override;
    void Log(const Tags& tags, const MessageText& message) override;
    void Log(const Tags& tags, const MessageText& message, LogContext context) override;
    using AbstractLogger::Log;
    using AbstractLogger::LogError;
    using AbstractLogger::LogException;
    using AbstractLogger::LogWarning;

private:
    using WriterSet = std::set<std::shared_ptr<LogFileWriter>>;

    // Registrations one at a time; a new writer's constructor may report (and so log) while it runs,
    // so it is built outside the map lock.
    template <class T, class Make>
    bool RegisterNewWriter(Make make) {
        std::lock_guard registration(registrationLock_);
        if (!VerifyWriterType<T>()) return false;
        return ProcessNewWriter(make());
    }
    bool HasWriterOfType(const std::type_info& type) const;
    bool RemoveWritersOfType(const std::type_info& type);

    const LogFileEnvironment environment_;
    std::mutex registrationLock_;
    mutable std::mutex lock_;
    std::map<std::string, WriterSet> writersByTags_;
    const std::shared_ptr<File::DefaultFileWriter> defaultFileWriter_;
};

}  // namespace VimoUtils::Common::Logging::File
