#pragma once
// Pointer events whose handlers receive the scene object itself.
#include "engine/core/game_object.h"
#include "src/events/generic_mouse_event.h"

namespace VimoUtils::Events {

class MouseEventSystem : public GenericMouseEvent<engine::GameObject> {};

}  // namespace VimoUtils::Events
