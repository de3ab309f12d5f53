/*
 * Picks the log by tag: untagged text goes to the engine console with its kind, tagged text to the
 * logger, where kinds other than Warning and Log become errors.
 */
#include "src/data/data_log.h"

#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Data {

void dataLog(engine::LogKind kind, std::string_view tag, std::string_view text) {
    using VimoUtils::Common::Logging::VIMOLogger;
    if (tag.empty()) {
        engine::ConsoleLog::write(kind, text);
    } else if (kind == engine::LogKind::Warning) {
        VIMOLogger::LogWarning(text, tag);
    } else if (kind == engine::LogKind::Log) {
        VIMOLogger::Log(text, tag);
    } else {
        VIMOLogger::LogError(text, tag);
    }
}

}  // namespace VimoUtils::Data
