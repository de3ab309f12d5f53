#pragma once
// Where the check for a newer published version stands; start-up reacts to every state.
#include <cstdint>

namespace VimoUtils::Interface::Standalone {

enum class VersionCheckState : std::int32_t { NOT_CHECKED = 0, CHECKING = 1, ERROR = 2, OK = 3, NEWER_ON_SERVER = 4 };

}  // namespace VimoUtils::Interface::Standalone
