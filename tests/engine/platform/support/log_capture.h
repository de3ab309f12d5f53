/*
 * Subscribes to the console log's line event and stores each line's kind and text under a mutex,
 * so a test can query them while other threads log. Destruction unsubscribes and switches the echo
 * on, whatever it was before.
 */
#pragma once
// Records console log lines while alive and silences their echo.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/console_log.h"

namespace vimo_test {

class LogCapture {
public:
    struct Line {
        engine::LogKind kind;
        std::string text;
    };

    LogCapture() {
        engine::ConsoleLog::setEcho(false);
        token_ = engine::ConsoleLog::lineLogged().add(
            [this](engine::LogKind kind, const std::string& text, const std::string&) {
                std::lock_guard lock(mutex_);
                lines_.push_back({kind, text});
            });
    }
    ~LogCapture() {
        engine::ConsoleLog::lineLogged().remove(token_);
        engine::ConsoleLog::setEcho(true);
    }
    // The registered handler holds this object's address, and a copy would remove the same token a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy, so callers can walk the lines without holding the lock.
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }
    std::size_t count(engine::LogKind kind) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& line : lines_) n += line.kind == kind;
        return n;
    }

private:
    engine::EventToken token_ = 0;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace vimo_test
