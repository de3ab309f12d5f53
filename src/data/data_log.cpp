#include "src/data/data_log.h"

namespace VimoUtils::Data {

// The system's logger captures the engine log; until its facade is available the tag is not passed on.
void dataLog(engine::LogKind kind, std::string_view /*tag*/, std::string_view text) {
    engine::ConsoleLog::write(kind, text);
}

}  // namespace VimoUtils::Data
