/*
 * Casts from the pointer to the topmost collider and sends mouse events to the pointer components
 * on its object. Each update, while capture is on and a pointer is present, handles the button
 * changes first, then the held button, then hovering. Hovering compares the component now under
 * the pointer with the one remembered from earlier frames to choose between ENTER, OVER and EXIT.
 * Handlers may destroy objects or components in the middle of a frame, so whatever must outlive an
 * event is held in a Ref and tested again.
 */
#include "src/events/mouse_event_proccessor.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "src/common/logging/vimo_logger.h"
#include "src/common/vimo_cam.h"
#include "src/events/mouse_state.h"
#include "src/events/topmost_hit.h"

namespace VimoUtils::Events {

using Common::Logging::VIMOLogger;

namespace {

engine::Ref<MouseEventProccessor>& instanceRef() {
    static engine::Ref<MouseEventProccessor> instance;
    return instance;
}

// Processing follows a finger on the screen. A mouse never leaves it: once seen, it is processed every
// frame, so a plain move (no button) comes onto things as a sliding finger does.
bool pointerOnScreen(const engine::Input& input) { return input.touchCount() > 0 || input.pointerFromMouse(); }

// Without the camera component the platform's pointer position serves.
engine::Vec3 pointerPosition(const engine::Input& input) {
    if (const Common::VIMOCam* cam = Common::VIMOCam::Instance()) return cam->getMousePosition();
    return input.mousePosition();
}

}  // namespace

MouseEventProccessor& MouseEventProccessor::Instance() {
    MouseEventProccessor* instance = instanceRef().get();
    // An instance left from another world does not count; the current world then gets its own.
    if (instance && &instance->world() == engine::World::currentOrNull()) return *instance;
    return createInstance();
}

MouseEventProccessor& MouseEventProccessor::createInstance() {
    return engine::World::current().createObject("MOUSE_EVENT_PROCCESSOR").addComponent<MouseEventProccessor>();
}

// The instance is recorded here and not in createInstance, so a component added by other means is
// found too. The latest to awake takes over.
void MouseEventProccessor::awake() { instanceRef().reset(this); }

void MouseEventProccessor::setCaptureEvents(bool capture) {
    VIMOLogger::Log(std::string("Setting captureEvents to: ") + (capture ? "True" : "False"));
    _captureEvents = capture;
}

void MouseEventProccessor::setMouseEventFilter(MouseEventFilterDelegate filter) {
    if (filter) VIMOLogger::LogWarning("Adding mouse event filter, make sure to un-set this when done!");
    _MouseEventFilter = std::move(filter);
}

void MouseEventProccessor::update() {
    if (!_captureEvents) return;
    const engine::Input& input = engine::Input::of(world());
    if (!pointerOnScreen(input)) return;
    process(MouseState::CreateFromInput(input), pointerPosition(input));
}

// Every step casts again, so what a handler changes is seen by the later steps of the frame.
void MouseEventProccessor::process(const MouseState& state, engine::Vec3 position) {
    // Set once DOWN or UP has reached an object, so PRESSED is not sent in the same frame. A press
    // held for three frames over one object gives DOWN, PRESSED, PRESSED.
    bool sent = false;
    if (state.Button0Down) {
        if (engine::Collider2D* hit = countingHit(position)) {
            sendEvent(hit->gameObject(), MouseEventType::DOWN);
            sent = true;
        }
    }
    if (state.Button0Up) {
        if (engine::Collider2D* hit = countingHit(position)) {
            // An UP handler may destroy the object; the Ref then tests false and CLICK is left
            // out.
            engine::Ref<engine::GameObject> target(hit->gameObject());
            sendEvent(*target, MouseEventType::UP);
            if (target) sendEvent(*target, MouseEventType::CLICK);
            sent = true;
        }
    }
    // This flag gates PRESSED and all hovering, while DOWN, UP and CLICK have already gone out.
    if (!captureMouseMouveEvents) return;
    if (state.Button0Pressed && !sent) {
        if (engine::Collider2D* hit = countingHit(position)) sendEvent(hit->gameObject(), MouseEventType::PRESSED);
    }
    hover(position);
}

engine::Collider2D* MouseEventProccessor::countingHit(engine::Vec3 position) const {
    return findTopmostHit(world(), position);
}

void MouseEventProccessor::hover(engine::Vec3 position) {
    engine::Collider2D* hit = countingHit(position);
    // One component stands for the whole object here: it alone carries the entered state, though
    // ENTER and OVER go to all pointer components of the object. A hit without such a component
    // counts as hovering over nothing.
    engine::Ref<IMouseEventSystem> current(hit ? hit->gameObject().getComponent<IMouseEventSystem>() : nullptr);
    if (!current) {
        exitLastHit();
        return;
    }
    // Going straight from one target to another sends EXIT to the old one before ENTER to the new
    // one. An old target that can no longer process events is dropped without an EXIT.
    if (_lastHit && _lastHit != current) {
        if (_lastHit->canProces()) {
            _lastHit->setEntered(false);
            sendEvent(_lastHit->gameObject(), MouseEventType::EXIT);
        } else {
            _lastHit.reset();
        }
    }
    if (!current) return;  // an EXIT handler removed it
    if (_lastHit != current) {
        _lastHit = current;
        // The state is set before the event goes out, so ENTER handlers already see entered() as
        // true.
        current->setEntered(true);
        sendEvent(current->gameObject(), MouseEventType::ENTER);
    } else {
        sendEvent(current->gameObject(), MouseEventType::OVER);
    }
}

// Only the last hovered component hears this EXIT, whatever the filter says.
void MouseEventProccessor::exitLastHit() {
    engine::Ref<IMouseEventSystem> last = _lastHit;
    // Cleared before the dispatch, so a handler that leads back here finds nothing left to exit.
    _lastHit.reset();
    if (!last || !last->canProces()) return;
    last->setEntered(false);
    last->dispatchMouse(MouseEventType::EXIT);
}

void MouseEventProccessor::sendEvent(engine::GameObject& target, MouseEventType type) {
    // The receivers are collected up front because a handler may add or remove components, which
    // would upset a loop over the live list. One destroyed by an earlier handler reads as null and
    // is skipped.
    std::vector<engine::Ref<IMouseEventSystem>> receivers;
    for (IMouseEventSystem* c : target.getComponents<IMouseEventSystem>()) receivers.emplace_back(c);
    const MouseEventFilterDelegate filter = _MouseEventFilter;  // a handler may replace it meanwhile
    for (const auto& receiver : receivers) {
        IMouseEventSystem* c = receiver.get();
        if (!c || (filter && !filter(*c))) continue;
        // Tested at each receiver's turn, so one that an earlier handler has just disabled no
        // longer gets the event.
        if (c->canProces() && c->enabled()) c->dispatchMouse(type);
    }
}

}  // namespace VimoUtils::Events
