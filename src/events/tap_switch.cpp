/*
 * Applies one enabled flag to each Collider2D found on the object; its other components are left
 * as they are.
 */
#include "src/events/tap_switch.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace VimoUtils::Events {

void setTapsEnabled(engine::GameObject* object, bool enabled) {
    if (!object) return;
    for (engine::Collider2D* collider : object->getComponents<engine::Collider2D>()) collider->setEnabled(enabled);
}

}  // namespace VimoUtils::Events
