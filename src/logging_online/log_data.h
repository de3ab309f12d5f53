#pragma once
// One online log entry and the batch the server receives, with their JSON text.
#include <cstdint>
#include <string>
#include <vector>

#include "src/logging_online/log_level.h"

namespace VimoUtils::Common::Logging::Online {

// Serialised in declaration order; Version is not serialised.
struct LogData {
    std::string uuid;
    std::string productID;
    std::string message;
    std::vector<std::string> tags;
    LogLevel level = LogLevel::INFO;
    std::string stackTrace;
    std::int32_t PID = 0;
    std::int32_t timestamp = 0;  // whole seconds since 1970-01-01 00:00 UTC
    std::string NOnce;

    static constexpr const char* Version = "1.0.0";
};

struct LogDataContainer {
    std::vector<LogData> logs;
};

// {"logs":[{"uuid":...,"NOnce":...}, ...]}: members in field order, numbers unquoted. Text that is not
// valid UTF-8 has its bad bytes replaced rather than failing the whole batch.
std::string ToJson(const LogDataContainer& container);

}  // namespace VimoUtils::Common::Logging::Online
