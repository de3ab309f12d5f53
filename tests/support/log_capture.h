#pragma once
// Records the engine's console lines while alive and silences their echo. Lines may come from any
// thread; a capture made with `OwnThread` keeps only those of the thread that made it, for tests of the
// whole product where probes and the loggers' workers log beside the test.
#include <algorithm>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/console_log.h"

namespace vimo_test {

class LogCapture {
public:
    struct Line {
        engine::LogKind kind;
        std::string text;
        bool operator==(const Line&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Line& line) {
            return out << engine::logKindName(line.kind) << ": " << line.text;
        }
    };
    enum Threads { AnyThread, OwnThread };

    explicit LogCapture(Threads threads = AnyThread)
        : onlyFrom_(threads == OwnThread ? std::this_thread::get_id() : std::thread::id{}) {
        engine::ConsoleLog::setEcho(false);
        token_ = engine::ConsoleLog::lineLogged().add(
            [this](engine::LogKind kind, const std::string& text, const std::string&) {
                if (onlyFrom_ != std::thread::id{} && std::this_thread::get_id() != onlyFrom_) return;
                std::lock_guard lock(mutex_);
                lines_.push_back({kind, text});
            });
    }
    ~LogCapture() {
        engine::ConsoleLog::lineLogged().remove(token_);
        engine::ConsoleLog::setEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The texts of the lines of `kind`, in order.
    std::vector<std::string> texts(engine::LogKind kind) const {
        std::vector<std::string> found;
        for (const Line& line : lines())
            if (line.kind == kind) found.push_back(line.text);
        return found;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

    std::size_t count(engine::LogKind kind) const { return texts(kind).size(); }
    // Lines equal to `line`.
    std::size_t count(const Line& line) const {
        const auto all = lines();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
    }
    // Lines of `kind` that contain `part`.
    int count(engine::LogKind kind, std::string_view part) const {
        const auto all = texts(kind);
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; }));
    }
    bool has(engine::LogKind kind, std::string_view part) const { return count(kind, part) > 0; }
    // Position of the first line containing `part`, or -1.
    int indexOf(std::string_view part) const {
        const auto all = lines();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].text.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

private:
    std::thread::id onlyFrom_;  // none: every thread
    engine::EventToken token_ = 0;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace vimo_test
