/*
 * Lets outside code subscribe to physics callbacks instead of deriving from the listener
 * interface. The raising component travels as the first argument, so one handler can serve several
 * objects and tell them apart.
 */
#pragma once
// Republishes this object's 2D trigger and contact callbacks as events.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collision_listener2d.h"

namespace engine {
class Collider2D;
}

namespace VimoUtils::Events {

class ColliderEventSystem;
using ColliderDelegate = std::function<void(ColliderEventSystem& eventTarget, engine::Collider2D& other)>;

class ColliderEventSystem : public engine::Component, public engine::CollisionListener2D {
public:
    engine::Event<ColliderEventSystem&, engine::Collider2D&> TriggerEntered;
    engine::Event<ColliderEventSystem&, engine::Collider2D&> TriggerExited;
    // Contact handlers get just the other collider; the rest of the Collision2D is not passed on.
    engine::Event<ColliderEventSystem&, engine::Collider2D&> ColliderEntered;
    engine::Event<ColliderEventSystem&, engine::Collider2D&> ColliderExited;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;
};

}  // namespace VimoUtils::Events
