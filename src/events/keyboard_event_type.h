/*
 * DOWN and UP mark changes; PRESSED repeats while the key is held.
 */
#pragma once

namespace VimoUtils::Events {

enum class KeyboardEventType { UP = 0, DOWN = 1, PRESSED = 2 };

}  // namespace VimoUtils::Events
