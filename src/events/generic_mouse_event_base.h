#pragma once
// The part of GenericMouseEvent<T> that does not depend on the target type: the double-click rule,
// the collider look-up and the entered / canProces state.
#include "engine/core/object.h"
#include "src/events/i_mouse_event_system.h"

namespace engine {
class Collider2D;
}

namespace VimoUtils::Events {

class GenericMouseEventBase : public IMouseEventSystem {
public:
    static constexpr double DOUBLE_CLICK_DELAY = 0.5;

    bool entered() const override { return _entered; }
    void setEntered(bool entered) override { _entered = entered; }
    bool canProces() const override { return _canProces; }
    void setCanProces(bool canProces) { _canProces = canProces; }
    void dispatchMouse(MouseEventType type) override;

    void remapReferences(const engine::ReferenceMap& map) override;

    bool hasDoubleClick = false;
    engine::Ref<engine::Collider2D> spriteCollider;

protected:
    void awake() override;
    void onDestroy() override;
    virtual void resolveTarget() = 0;
    virtual void raiseMouseEvent(MouseEventType type) = 0;

    // Scaled game time of the click that opened the double-click window.
    double lastClick = 0;
    bool clickedOnce = false;

private:
    MouseEventType applyDoubleClick(MouseEventType type);

    bool _entered = false;
    bool _canProces = true;
};

}  // namespace VimoUtils::Events
