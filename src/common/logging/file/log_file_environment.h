#pragma once
// What log file writers need from the platform. Start-up fills in the folder and the quit notification;
// tests also fix the clock and the call stack.
#include <filesystem>

#include "engine/core/event.h"
#include "src/common/logging/call_stack.h"
#include "src/common/logging/file/local_clock.h"

namespace VimoUtils::Common::Logging::File {

struct LogFileEnvironment {
    // The persistent data folder.
    std::filesystem::path folder;
    // The application's quit notification; it must outlive every writer. Null: no writer closes on quit.
    engine::Event<>* quitting = nullptr;
    LocalClock clock = SystemLocalNow;
    CallStackSource callStack = CallStackText;
};

}  // namespace VimoUtils::Common::Logging::File
