#pragma once
// Pointer event kinds. The integer values are part of the contract: handlers compare against them.

namespace VimoUtils::Events {

enum class MouseEventType { CLICK = 0, DOUBLE_CLICK = 1, OVER = 2, ENTER = 3, DOWN = 4, PRESSED = 5, UP = 6, EXIT = 7 };

}  // namespace VimoUtils::Events
