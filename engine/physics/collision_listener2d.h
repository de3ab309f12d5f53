#pragma once
// Components that want trigger and contact callbacks derive from this as well as from Component:
//   class Goal : public engine::Component, public engine::CollisionListener2D { ... };
// Both objects of a pair are told, each with the other's collider. Only enabled components on
// active objects are called; callbacks run after the physics step, in a stable order.
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;     // the other object's rigid body, if any
    Vec2 relativeVelocity;                // the other's velocity minus this one's
};

class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
