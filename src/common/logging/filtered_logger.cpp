/*
 * Accepts a message when its tags and the logger's own tags share at least one identical string,
 * so an untagged message, or a logger built without tags, never matches.
 */
#include "src/common/logging/filtered_logger.h"

#include <algorithm>

#include "engine/core/console_log.h"

namespace VimoUtils::Common::Logging {

FilteredLogger::FilteredLogger(Tags handledTags) : handledTags_(std::move(handledTags)) {
    if (handledTags_.empty()) engine::ConsoleLog::error("You created a FilteredLogger that can handle no tags!");
}

bool FilteredLogger::CanHandle(const Tags& tags, bool) const {
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) {
        return std::find(handledTags_.begin(), handledTags_.end(), tag) != handledTags_.end();
    });
}

}  // namespace VimoUtils::Common::Logging
