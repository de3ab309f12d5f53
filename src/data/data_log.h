#pragma once
// The one place the data layer logs through. Tagged lines belong to the system's logger, untagged
// ones to the engine log.
#include <string_view>

#include "engine/core/console_log.h"

namespace VimoUtils::Data {

void dataLog(engine::LogKind kind, std::string_view tag, std::string_view text);

}  // namespace VimoUtils::Data
