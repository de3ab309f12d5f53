#pragma once
// Pointer events whose handlers receive the object's sprite renderer.
#include "engine/render/sprite_renderer.h"
#include "src/events/generic_mouse_event.h"

namespace VimoUtils::Events {

class SpriteMouseEvent : public GenericMouseEvent<engine::SpriteRenderer> {};

}  // namespace VimoUtils::Events
