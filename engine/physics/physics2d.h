#pragma once
// The world's 2D physics: point and ray queries over the enabled colliders, and the fixed-step
// simulation (rigid bodies, triggers and contacts). A world service: Physics2D::of(world).
//
// Queries read the transforms as they are at the moment of the call. Hits come in a stable order:
// colliders by creation order, ray hits by distance and then creation order.
// Triggers and contacts are found between a collider on a rigid body and any other collider; a pair
// where either side is a trigger is a trigger contact, otherwise it is a collision contact when one
// body is dynamic.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_tracker.h"

class b2World;

namespace engine {

class Rigidbody2D;
class World;

class Physics2D {
public:
    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    static Physics2D& of(World& world);

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);

    // Every collider that contains the point.
    std::vector<Collider2D*> overlapPointAll(Vec2 point) const;
    // The first of overlapPointAll, or null.
    Collider2D* overlapPoint(Vec2 point) const;
    // Every collider the ray crosses within `distance`. A zero direction or distance asks at the point
    // itself: the colliders containing it, each at distance 0.
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity()) const;

    // One fixed step of `seconds`; the world runs it in its physics phase.
    void simulate(float seconds);
    bool touching(const Collider2D& a, const Collider2D& b) const { return contacts_.touching(a, b); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);

    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void buildFixtures(Collider2D& collider);
    void applyMass(Rigidbody2D& body);
    void pushTransforms();
    void pullTransforms();
    std::vector<ContactTracker::Pair> findContacts() const;
    void deliver(const std::vector<ContactChange>& changes, const Collider2D* skip = nullptr);

    World& world_;
    EventToken hook_ = 0;
    Vec2 gravity_{0, -9.81f};
    std::unique_ptr<b2World> sim_;
    std::vector<Collider2D*> colliders_;  // enabled, by creation order
    std::vector<Rigidbody2D*> bodies_;    // enabled, by enable order
    ContactTracker contacts_;
};

}  // namespace engine
