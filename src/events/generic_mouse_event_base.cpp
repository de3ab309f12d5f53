#include "src/events/generic_mouse_event_base.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "src/common/logging/vimo_logger.h"
#include "src/events/mouse_event_proccessor.h"

namespace VimoUtils::Events {

namespace {
// Fixed-step clocks add up inexactly; a click exactly at the window's end still counts.
constexpr double kClockSlack = 1e-6;
}  // namespace

void GenericMouseEventBase::awake() {
    MouseEventProccessor::Instance();
    spriteCollider.reset(gameObject().getComponent<engine::Collider2D>());
    if (!spriteCollider) Common::Logging::VIMOLogger::LogWarning("2D Collider not found(" + gameObject().name() + ")!");
    resolveTarget();
}

void GenericMouseEventBase::onDestroy() { _canProces = false; }

void GenericMouseEventBase::dispatchMouse(MouseEventType type) {
    if (!MouseEventProccessor::Instance().captureEvents() || !enabled()) return;
    if (type == MouseEventType::CLICK && hasDoubleClick) type = applyDoubleClick(type);
    if (!destroyed()) raiseMouseEvent(type);
}

// A double click leaves lastClick where it was, so a third quick click is a double click too.
MouseEventType GenericMouseEventBase::applyDoubleClick(MouseEventType type) {
    const double now = world().time().time;
    if (!clickedOnce) {
        clickedOnce = true;
        lastClick = now;
        return type;
    }
    if (now - lastClick <= DOUBLE_CLICK_DELAY + kClockSlack) return MouseEventType::DOUBLE_CLICK;
    lastClick = now;
    return type;
}

void GenericMouseEventBase::remapReferences(const engine::ReferenceMap& map) { map.remap(spriteCollider); }

}  // namespace VimoUtils::Events
