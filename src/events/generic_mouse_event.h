#pragma once
// A pointer event component whose handlers receive (target, type); T is the kind of target: the scene
// object itself, or a component of it looked up when this component is created.
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "src/events/generic_mouse_event_base.h"

namespace VimoUtils::Events {

template <class T>
class GenericMouseEvent : public GenericMouseEventBase {
public:
    using MouseDelegate = typename engine::Event<T*, MouseEventType>::Handler;

    void RemoveAllListeners() { MouseEvent.clear(); }

    void remapReferences(const engine::ReferenceMap& map) override {
        GenericMouseEventBase::remapReferences(map);
        map.remap(actualTarget);
    }

    engine::Event<T*, MouseEventType> MouseEvent;
    engine::Ref<T> actualTarget;

protected:
    void resolveTarget() override {
        if constexpr (std::is_same_v<T, engine::GameObject>) actualTarget.reset(&gameObject());
        else
            actualTarget.reset(gameObject().template getComponent<T>());
    }
    void raiseMouseEvent(MouseEventType type) override { MouseEvent.raise(actualTarget.get(), type); }
};

}  // namespace VimoUtils::Events
