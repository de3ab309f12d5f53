#pragma once
// The one place the sound code writes its warnings and errors through.
#include <string_view>

#include "engine/core/console_log.h"

namespace VimoUtils::Sound {

void soundLog(engine::LogKind kind, std::string_view text);

}  // namespace VimoUtils::Sound
