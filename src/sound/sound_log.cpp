/*
 * Hands each message to the engine's console log with its kind unchanged.
 */
#include "src/sound/sound_log.h"

namespace VimoUtils::Sound {

void soundLog(engine::LogKind kind, std::string_view text) { engine::ConsoleLog::write(kind, text); }

}  // namespace VimoUtils::Sound
