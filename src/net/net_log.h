#pragma once
// How the networking code writes to the system's log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console_log.h"

namespace VimoUtils::Data {

// Tags go in brackets before the text ("[A][B] text"); no tags, the text alone.
void netLog(engine::LogKind kind, const std::vector<std::string>& tags, std::string_view text);

}  // namespace VimoUtils::Data
