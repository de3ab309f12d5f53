/*
 * Forwards each message to VIMOLogger, copying the view into a string of its own.
 */
#include "src/interface/log/interface_log.h"

#include <stdexcept>
#include <string>

#include "src/common/logging/vimo_logger.h"

namespace VimoUtils::Interface {

using Common::Logging::VIMOLogger;

void navLog(std::string_view text) { VIMOLogger::Log(std::string(text)); }
void navWarning(std::string_view text) { VIMOLogger::LogWarning(std::string(text)); }
void navError(std::string_view text) { VIMOLogger::LogError(std::string(text)); }
// The exception object only carries the text to the logger; nothing is thrown here.
void navException(std::string_view text) { VIMOLogger::LogException(std::runtime_error(std::string(text))); }

}  // namespace VimoUtils::Interface
