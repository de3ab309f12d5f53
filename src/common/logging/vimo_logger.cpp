/*
 * Keeps one process-wide logger that passes each message to a list of sinks, and feeds lines
 * written straight to the engine console into the same path. The instance is built on first use
 * and subscribes to the console at once; Init later adds the file sink. The sink list is shared
 * state that is replaced, not edited, so a reader can keep using the list it fetched while another
 * thread registers or removes a sink.
 */
#include "src/common/logging/vimo_logger.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/process_reset.h"
#include "src/common/logging/capture_guard.h"

namespace VimoUtils::Common::Logging {

namespace {

std::atomic<VIMOLogger*> instance{nullptr};
std::mutex instanceLock;

}  // namespace

VIMOLogger& VIMOLogger::Instance() {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished object, without taking the lock.
    if (VIMOLogger* existing = instance.load(std::memory_order_acquire)) return *existing;
    std::lock_guard lock(instanceLock);
    // Another thread may have created the instance while this one waited; the mutex already orders
    // the two, so relaxed is enough.
    if (VIMOLogger* existing = instance.load(std::memory_order_relaxed)) return *existing;
    auto* created = new VIMOLogger();
    instance.store(created, std::memory_order_release);
    return *created;
}

// The first call wins: once a file logger exists, later calls return early and their environment
// is ignored.
void VIMOLogger::Init(const File::LogFileEnvironment& environment) {
    VIMOLogger& self = Instance();
    std::shared_ptr<File::FileLogger> created;
    {
        std::lock_guard lock(self.fileLoggerLock_);
        if (self.fileLogger_) return;
        created = std::make_shared<File::FileLogger>(environment);
        self.fileLogger_ = created;
    }
    // Done after the block, so fileLoggerLock_ is not held while the sink list is locked or a
    // duplicate is reported.
    RegisterLogger(created);
}

// References obtained from Instance() earlier dangle after this; the next Instance() call builds a
// new logger.
void VIMOLogger::ResetForTests() {
    std::lock_guard lock(instanceLock);
    delete instance.exchange(nullptr);
}

// The list is filled before the subscription, so a line arriving at once finds the default sink.
// The handler holds a bare this, which is why the destructor must remove it.
VIMOLogger::VIMOLogger() : loggers_(std::make_shared<const SinkList>(SinkList{std::make_shared<DefaultLogger>()})) {
    captureToken_ = engine::ConsoleLog::lineLogged().add(
        [this](engine::LogKind kind, const std::string& message, const std::string&) { Capture(kind, message); });
}

VIMOLogger::~VIMOLogger() { engine::ConsoleLog::lineLogged().remove(captureToken_); }

void VIMOLogger::RegisterLogger(std::shared_ptr<AbstractLogger> logger) {
    if (!logger) throw std::invalid_argument("logger");
    // Add has released loggersLock_ by the time this report is written, so the report can be
    // captured and logged in turn.
    if (!Instance().Add(std::move(logger))) engine::ConsoleLog::error("Logger already registered");
}

void VIMOLogger::RemoveLogger(const std::shared_ptr<AbstractLogger>& logger) {
    if (!logger) throw std::invalid_argument("logger");
    if (std::dynamic_pointer_cast<DefaultLogger>(logger)) engine::ConsoleLog::warning("Removing default logger");
    if (!Instance().Remove(logger)) engine::ConsoleLog::warning("Logger not registered");
}

VIMOLogger::SinkList VIMOLogger::Loggers() const { return *Snapshot(); }

std::shared_ptr<File::FileLogger> VIMOLogger::FileLogger() const {
    std::lock_guard lock(fileLoggerLock_);
    return fileLogger_;
}

// The lock covers just the pointer copy. The returned list keeps its sinks alive, even one removed
// meanwhile.
std::shared_ptr<const VIMOLogger::SinkList> VIMOLogger::Snapshot() const {
    std::lock_guard lock(loggersLock_);
    return loggers_;
}

bool VIMOLogger::Add(std::shared_ptr<AbstractLogger> logger) {
    std::lock_guard lock(loggersLock_);
    // Compares pointers, so two separate sinks of the same type are both accepted.
    if (std::find(loggers_->begin(), loggers_->end(), logger) != loggers_->end()) return false;
    auto changed = std::make_shared<SinkList>(*loggers_);
    changed->push_back(std::move(logger));
    loggers_ = std::move(changed);
    return true;
}

bool VIMOLogger::Remove(const std::shared_ptr<AbstractLogger>& logger) {
    std::lock_guard lock(loggersLock_);
    const auto found = std::find(loggers_->begin(), loggers_->end(), logger);
    if (found == loggers_->end()) return false;
    auto changed = std::make_shared<SinkList>(*loggers_);
    // The iterator belongs to the old list, so its position is carried over: found at index 1 of
    // 3, the copy loses its element 1.
    changed->erase(changed->begin() + (found - loggers_->begin()));
    loggers_ = std::move(changed);
    return true;
}

// Raised on whichever thread wrote to the console.
void VIMOLogger::Capture(engine::LogKind kind, const std::string& message) {
    // DefaultLogger sets this while it writes to the console; without the check its output would
    // come back and reach the file a second time.
    if (CaptureGuard::IgnoreCapture()) return;
    switch (kind) {
        case engine::LogKind::Error: return LogError(message, {"ERROR"}, true);
        case engine::LogKind::Assert: return LogError(message, {"ASSERT"}, true);
        case engine::LogKind::Warning: return LogWarning(message, {"WARNING"}, true);
        case engine::LogKind::Log: return Log(message, {}, true);
        // The exception arrives here as plain text, so it takes the error path with a tag. As with
        // the other kinds, the true flag makes DefaultLogger decline the line, which the console
        // already shows.
        case engine::LogKind::Exception: return LogError(message, {"EXCEPTION"}, true);
    }
    throw std::out_of_range("type");
}

void VIMOLogger::LogError(const MessageText& message, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.LogError(tags, message); });
}
void VIMOLogger::LogError(const MessageText& message, LogContext context, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.LogError(tags, message, context); });
}
void VIMOLogger::LogWarning(const MessageText& message, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.LogWarning(tags, message); });
}
void VIMOLogger::LogWarning(const MessageText& message, LogContext context, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.LogWarning(tags, message, context); });
}
void VIMOLogger::Log(const MessageText& message, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.Log(tags, message); });
}
void VIMOLogger::Log(const MessageText& message, LogContext context, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.Log(tags, message, context); });
}
// A null exception is still handed to the sinks; DefaultLogger drops it there.
void VIMOLogger::LogException(const LoggedException& exception, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.LogException(tags, exception); });
}
void VIMOLogger::LogException(const LoggedException& exception, LogContext context, const Tags& tags, bool isCapture) {
    FanOut(tags, isCapture, [&](AbstractLogger& sink) { sink.LogException(tags, exception, context); });
}

namespace {
const engine::ProcessReset resetForNextRun(&VIMOLogger::ResetForTests, engine::ProcessReset::Stage::Logging);
}  // namespace

}  // namespace VimoUtils::Common::Logging
