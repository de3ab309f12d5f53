#pragma once
// Stand-ins for types owned by subsystems that have not landed yet (pointer events, version
// check, version display). Each sits in the namespace of its owner, so it is deleted here when the
// real one arrives and the callers stay as they are. The video description is the real one.
#include <memory>

#include "src/common/exceptions.h"
#include "src/video/movie_config.h"
#include <stdexcept>
#include <string>
#include <utility>


namespace VimoUtils::Events {

// Pointer event kinds; the integer values are compared by handlers.
enum class MouseEventType { CLICK = 0, DOUBLE_CLICK = 1, OVER = 2, ENTER = 3, DOWN = 4, PRESSED = 5, UP = 6, EXIT = 7 };

}  // namespace VimoUtils::Events

namespace VimoUtils::Interface::Standalone {

enum class VersionCheckState : int { NOT_CHECKED = 0, CHECKING = 1, ERROR = 2, OK = 3, NEWER_ON_SERVER = 4 };

}  // namespace VimoUtils::Interface::Standalone

namespace VimoUtils::Interface::UI {

enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

}  // namespace VimoUtils::Interface::UI
