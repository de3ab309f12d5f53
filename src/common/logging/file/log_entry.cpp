#include "src/common/logging/file/log_entry.h"

namespace VimoUtils::Common::Logging::File {

std::string ComposeLogEntry(std::string_view entryTime, std::string_view text, const std::vector<std::string>& frames) {
    std::string entry;
    entry.reserve(entryTime.size() + text.size() + 64 * frames.size() + 8);
    entry += '[';
    entry += entryTime;
    entry += ']';
    entry += text;
    entry += '\n';
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i > 0) entry += '\n';
        entry += frames[i];
    }
    entry += "\n\n";
    return entry;
}

}  // namespace VimoUtils::Common::Logging::File
