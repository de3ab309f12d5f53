#pragma once
// The engine's console log. Any thread may log; `lineLogged` is raised on the logging thread,
// so handlers must be thread-safe.
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogKind { Log, Warning, Error, Assert, Exception };

const char* logKindName(LogKind kind);

struct ConsoleLog {
    // (kind, message, stack trace text, may be empty)
    static Event<LogKind, const std::string&, const std::string&>& lineLogged();

    static void write(LogKind kind, std::string_view message, std::string_view stack = {});
    static void log(std::string_view message) { write(LogKind::Log, message); }
    static void warning(std::string_view message) { write(LogKind::Warning, message); }
    static void error(std::string_view message) { write(LogKind::Error, message); }
    static void exception(std::string_view message) { write(LogKind::Exception, message); }

    // Lines also go to stderr unless silenced (tests silence it).
    static void setEcho(bool echo);
};

}  // namespace engine
