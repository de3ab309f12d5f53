#pragma once
// The per-scene pointer processor: once per frame it finds the topmost clickable object under the
// pointer and sends it DOWN, UP + CLICK and, with hover processing on, PRESSED and ENTER / OVER / EXIT.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "src/events/i_mouse_event_system.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class Collider2D;
class GameObject;
struct Vec3;
}  // namespace engine

namespace VimoUtils::Events {

struct MouseState;

class MouseEventProccessor : public engine::Component {
public:
    using MouseEventFilterDelegate = std::function<bool(engine::Component& target)>;

    // The singleton of the current world; created first when there is none.
    static MouseEventProccessor& Instance();
    // A new "MOUSE_EVENT_PROCCESSOR" object in the current scene, made the singleton.
    static MouseEventProccessor& createInstance();

    bool captureEvents() const { return _captureEvents; }
    void setCaptureEvents(bool capture);
    // A component receives events only while the filter accepts it. Null removes the filter.
    void setMouseEventFilter(MouseEventFilterDelegate filter);
    // The component that last received ENTER or OVER, or null.
    IMouseEventSystem* lastHit() const { return _lastHit.get(); }

    // When false only DOWN, UP and CLICK are sent.
    bool captureMouseMouveEvents = false;

protected:
    void awake() override;
    void update() override;

private:
    void process(const MouseState& state, engine::Vec3 position);
    engine::Collider2D* countingHit(engine::Vec3 position) const;
    void sendEvent(engine::GameObject& target, MouseEventType type);
    void hover(engine::Vec3 position);
    void exitLastHit();

    bool _captureEvents = true;
    MouseEventFilterDelegate _MouseEventFilter;
    engine::Ref<IMouseEventSystem> _lastHit;
};

}  // namespace VimoUtils::Events
