#pragma once
// How the menu's clickable pieces reach pointer events: the handler list of an object's pointer
// component and the pointer processor's two capture switches. Until the pointer processor is wired in
// here, handlers sit on PointerHandlerList, which whoever feeds pointer input raises.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/interface/standin_types.h"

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
    // The processor's captureMouseMouveEvents = true (hover events wanted).
    std::function<void()> captureHoverEvents;

    // What the default switches last received.
    bool captureEvents = true;
    bool hoverEvents = false;

    MenuPointer();
    static MenuPointer& get();
    // Back to the defaults (tests, a new wiring).
    static void reset();
};

// The pointer component until the real one is wired in: a handler list raised with (object, type).
class PointerHandlerList : public engine::Component {
public:
    MouseHandlers MouseEvent;
    void dispatchMouse(VimoUtils::Events::MouseEventType type) { MouseEvent.raise(&gameObject(), type); }
};

}  // namespace VimoUtils::Interface
