/*
 * Turns each logging call into a Received value and stores it in call order. Every override passes
 * through Add, which shares a mutex with received(), so calls may come from several threads while
 * a test reads.
 */
#pragma once
// A sink that records what reaches it, for the facade tests.
#include <mutex>
#include <string>
#include <vector>

#include "src/common/logging/unfiltered_logger.h"

namespace logging_test {

using VimoUtils::Common::Logging::LogContext;
using VimoUtils::Common::Logging::LoggedException;
using VimoUtils::Common::Logging::MessageText;
using VimoUtils::Common::Logging::Tags;

// Compares by value, so a test can match a whole call at once. A call without a context equals one
// that passed null, because null is the default.
struct Received {
    std::string kind;
    Tags tags;
    std::string text;
    LogContext context = nullptr;
    bool operator==(const Received&) const = default;
};

class RecordingLogger : public VimoUtils::Common::Logging::UnfilteredLogger {
public:
    void LogError(const Tags& t, const MessageText& m) override { Add({"Error", t, m.str()}); }
    void LogError(const Tags& t, const MessageText& m, LogContext c) override { Add({"Error", t, m.str(), c}); }
    // Only the exception's text is stored, so the record does not depend on the exception object
    // after the call.
    void LogException(const Tags& t, const LoggedException& e) override { Add({"Exception", t, e.Text()}); }
    void LogException(const Tags& t, const LoggedException& e, LogContext c) override {
        Add({"Exception", t, e.Text(), c});
    }
    void LogWarning(const Tags& t, const MessageText& m) override { Add({"Warning", t, m.str()}); }
    void LogWarning(const Tags& t, const MessageText& m, LogContext c) override { Add({"Warning", t, m.str(), c}); }
    void Log(const Tags& t, const MessageText& m) override { Add({"Log", t, m.str()}); }
    void Log(const Tags& t, const MessageText& m, LogContext c) override { Add({"Log", t, m.str(), c}); }

    // Returns a copy, which later calls do not change.
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // The record is built by the caller before the lock is taken, so the mutex is held only for
    // the append.
    void Add(Received r) {
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(r));
    }
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace logging_test
