#pragma once
// How the menu's clickable pieces reach pointer events: the handler list of an object's pointer
// component and the pointer processor's two capture switches. One small table, so tests and other
// front ends can stand in for the processor.
#include <functional>

#include "engine/core/event.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class GameObject;
}

namespace VimoUtils::Interface {

using MouseHandlers = engine::Event<engine::GameObject*, VimoUtils::Events::MouseEventType>;

struct MenuPointer {
    // The handlers of the object's pointer component; adds the component when missing.
    std::function<MouseHandlers&(engine::GameObject&)> handlersOf;
    // The processor's captureEvents switch.
    std::function<void(bool)> setCaptureEvents;
    std::function<bool()> capturesEvents;
    // The processor's captureMouseMouveEvents = true (hover events wanted).
    std::function<void()> captureHoverEvents;

    MenuPointer();
    static MenuPointer& get();
    // Back to the scene's pointer processor (tests).
    static void reset();
};

}  // namespace VimoUtils::Interface
