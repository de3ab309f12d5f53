/*
 * Gives sinks a default way to combine tags and message text, through ComposeTaggedText.
 */
#include "src/common/logging/abstract_logger.h"

#include "src/common/logging/tagged_text.h"

namespace VimoUtils::Common::Logging {

std::string AbstractLogger::WriteTag(const Tags& tags, const MessageText& message) const {
    return ComposeTaggedText(tags, message.str());
}

}  // namespace VimoUtils::Common::Logging
