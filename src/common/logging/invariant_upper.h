#pragma once
#include <string>
#include <string_view>

namespace VimoUtils::Common::Logging {

// Upper-cases UTF-8 text the same way whatever the user's language (no Turkish dotted I, no locale).
std::string InvariantUpper(std::string_view text);

}  // namespace VimoUtils::Common::Logging
