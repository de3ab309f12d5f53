#pragma once
// What the processor needs of every pointer event component.
#include "engine/core/component.h"
#include "src/events/mouse_event_type.h"

namespace VimoUtils::Events {

class IMouseEventSystem : public engine::Component {
public:
    // True between ENTER and EXIT; kept by the processor.
    virtual bool entered() const = 0;
    virtual void setEntered(bool entered) = 0;
    // False once the component is being destroyed.
    virtual bool canProces() const = 0;
    virtual void dispatchMouse(MouseEventType type) = 0;
};

}  // namespace VimoUtils::Events
