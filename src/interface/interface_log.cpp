/*
 * Passes each message straight to the engine's console log, one function per severity, with no
 * filtering or formatting of its own.
 */
#include "src/interface/interface_log.h"

#include "engine/core/console_log.h"

namespace VimoUtils::Interface {

void navLog(std::string_view text) { engine::ConsoleLog::log(text); }
void navWarning(std::string_view text) { engine::ConsoleLog::warning(text); }
void navError(std::string_view text) { engine::ConsoleLog::error(text); }
void navException(std::string_view text) { engine::ConsoleLog::exception(text); }

}  // namespace VimoUtils::Interface
