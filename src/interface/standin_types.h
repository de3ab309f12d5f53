#pragma once
// Stand-ins for types owned by subsystems that have not landed yet (version display).
// Each sits in the namespace of its owner, so it is deleted here when the real one arrives and the
// callers stay as they are.

namespace VimoUtils::Interface::UI {

enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace VimoUtils::Interface::UI
