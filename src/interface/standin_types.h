#pragma once
// Stand-ins for types owned by subsystems that have not landed yet (version check).
// Each sits in the namespace of its owner, so it is deleted here when the real one arrives and the
// callers stay as they are.

namespace VimoUtils::Interface::Standalone {

enum class VersionCheckState : int { NOT_CHECKED = 0, CHECKING = 1, ERROR = 2, OK = 3, NEWER_ON_SERVER = 4 };

}  // namespace VimoUtils::Interface::Standalone
