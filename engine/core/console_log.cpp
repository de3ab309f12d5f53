/*
 * Turns each logged line into an optional stderr echo, then an event raised on the calling thread.
 */
#include "engine/core/console_log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::atomic<bool> echo{true};
std::mutex echoMutex;
}  // namespace

const char* logKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Log: return "Log";
        case LogKind::Warning: return "Warning";
        case LogKind::Error: return "Error";
        case LogKind::Assert: return "Assert";
        case LogKind::Exception: return "Exception";
    }
    return "Log";
}

Event<LogKind, const std::string&, const std::string&>& ConsoleLog::lineLogged() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static Event<LogKind, const std::string&, const std::string&> event;
    return event;
}

void ConsoleLog::write(LogKind kind, std::string_view message, std::string_view stack) {
    std::string text(message);
    if (echo.load()) {
        // Released before the handlers run, so a handler that logs again does not deadlock on
        // echoMutex.
        std::lock_guard lock(echoMutex);
        std::fprintf(stderr, "%s: %s\n", logKindName(kind), text.c_str());
    }
    lineLogged().raise(kind, text, std::string(stack));
}

void ConsoleLog::setEcho(bool on) { echo.store(on); }

}  // namespace engine
