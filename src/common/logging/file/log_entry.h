#pragma once
#include <string>
#include <string_view>

namespace VimoUtils::Common::Logging::File {

// One log file entry: "[time]text", the stack (one frame a line), and an empty line ending it.
std::string ComposeLogEntry(std::string_view entryTime, std::string_view text, std::string_view callStack);

}  // namespace VimoUtils::Common::Logging::File
