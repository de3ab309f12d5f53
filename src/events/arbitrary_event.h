#pragma once
// A "done" signal content raises from outside code (the end of an animation, a tween callback).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Events {

class ArbitraryEvent : public engine::Component {
public:
    engine::Event<engine::GameObject&> Done;

    // Raises Done with this component's object.
    void dispatchEvent();
};

}  // namespace VimoUtils::Events
