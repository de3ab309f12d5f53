#pragma once
#include <string_view>

namespace VimoUtils::Common::Logging {

// Empty or only white space.
inline bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace VimoUtils::Common::Logging
