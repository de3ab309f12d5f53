#pragma once
// The interface code's one way to log, so the sink can be switched in one place.
#include <string_view>

namespace VimoUtils::Interface {

void navLog(std::string_view text);
void navWarning(std::string_view text);
void navError(std::string_view text);
void navException(std::string_view text);

}  // namespace VimoUtils::Interface
