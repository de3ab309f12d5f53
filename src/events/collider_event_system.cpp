/*
 * Forwards physics callbacks to the matching events, passing this component along with the other
 * collider.
 */
#include "src/events/collider_event_system.h"

namespace VimoUtils::Events {

void ColliderEventSystem::onTriggerEnter2D(engine::Collider2D& other) { TriggerEntered.raise(*this, other); }

void ColliderEventSystem::onTriggerExit2D(engine::Collider2D& other) { TriggerExited.raise(*this, other); }

void ColliderEventSystem::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Handlers take a reference, so a contact without a collider is dropped rather than
    // dereferencing null.
    if (collision.collider) ColliderEntered.raise(*this, *collision.collider);
}

void ColliderEventSystem::onCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.collider) ColliderExited.raise(*this, *collision.collider);
}

}  // namespace VimoUtils::Events
