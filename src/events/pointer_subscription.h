#pragma once
// Subscribes a component's handler to the pointer events of another object, adding that object's
// pointer component when it has none. The subscription ends with the subscribing component.
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/events/mouse_event_system.h"

namespace VimoUtils::Events {

template <class Handler>
MouseEventSystem* listenToPointer(engine::Component& owner, engine::GameObject* target, Handler&& handler) {
    if (!target) return nullptr;
    auto& pointer = target->getOrAddComponent<MouseEventSystem>();
    owner.listen(pointer.MouseEvent, std::forward<Handler>(handler));
    return &pointer;
}

}  // namespace VimoUtils::Events
