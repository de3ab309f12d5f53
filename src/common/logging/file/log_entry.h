#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace VimoUtils::Common::Logging::File {

// One log file entry: "[time]text", the stack one frame a line, and an empty line ending it.
std::string ComposeLogEntry(std::string_view entryTime, std::string_view text, const std::vector<std::string>& frames);

}  // namespace VimoUtils::Common::Logging::File
