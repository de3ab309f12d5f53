/*
 * Listens to the console's log event for as long as the object lives and keeps each line with its
 * kind, so tests can search by substring. Echo is off during that time and on again afterwards.
 * The list of lines is public, and a test may clear it to look at later output alone.
 */
#pragma once
// Collects the console log lines of a test.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/console_log.h"

namespace interfacetest {

struct LoggedLine {
    engine::LogKind kind;
    std::string text;
};

class LogCapture {
public:
    LogCapture() {
        engine::ConsoleLog::setEcho(false);
        token_ = engine::ConsoleLog::lineLogged().add(
            [this](engine::LogKind kind, const std::string& text, const std::string&) {
                lines.push_back({kind, text});
            });
    }
    ~LogCapture() {
        engine::ConsoleLog::lineLogged().remove(token_);
        engine::ConsoleLog::setEcho(true);
    }
    // The handler holds this object's address and the token stands for one subscription, so a copy
    // would remove a handler it never added.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Number of lines of `kind` that contain `part`.
    int count(engine::LogKind kind, const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LoggedLine& l) {
            return l.kind == kind && l.text.find(part) != std::string::npos;
        }));
    }
    bool has(engine::LogKind kind, const std::string& part) const { return count(kind, part) > 0; }
    // Position of the first line containing `part`, or -1.
    int indexOf(const std::string& part) const {
        // Ignores the kind of line. Comparing two results tells which message came first.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    std::vector<LoggedLine> lines;

private:
    engine::EventToken token_ = 0;
};

}  // namespace interfacetest
