/*
 * Joins the parts of a log entry into one string.
 */
#include "src/common/logging/file/log_entry.h"

namespace VimoUtils::Common::Logging::File {

std::string ComposeLogEntry(std::string_view entryTime, std::string_view text, std::string_view callStack) {
    std::string entry;
    // The fixed characters number five, so 8 spare bytes let everything fit in one allocation.
    entry.reserve(entryTime.size() + text.size() + callStack.size() + 8);
    entry += '[';
    entry += entryTime;
    entry += ']';
    entry += text;
    entry += '\n';
    entry += callStack;
    entry += "\n\n";
    return entry;
}

}  // namespace VimoUtils::Common::Logging::File
