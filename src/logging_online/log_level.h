#pragma once
// Severity of an online log entry, written as its number.
#include <cstdint>

namespace VimoUtils::Common::Logging::Online {

enum class LogLevel : std::int32_t {
    EMERGENCY = 0,
    ALERT = 1,
    CRITICAL = 2,
    ERROR = 3,
    WARNING = 4,
    NOTICE = 5,
    INFO = 6,
    DEBUG = 7,
};

}  // namespace VimoUtils::Common::Logging::Online
