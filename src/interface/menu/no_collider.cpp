/*
 * Disables the colliders once, in awake, so one added or enabled later still takes clicks.
 */
#include "src/interface/menu/no_collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace VimoUtils::Interface::Android {

void NoCollider::awake() {
    for (engine::Collider2D* collider : gameObject().getComponents<engine::Collider2D>()) collider->setEnabled(false);
}

}  // namespace VimoUtils::Interface::Android
