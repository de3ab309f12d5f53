/*
 * Keeps the wanted values in settings_ and mirrors them to the Box2D body while body_.body is set,
 * so a component can be configured before it has a body. applySettings then hands everything over
 * in one pass. Velocities are read from the live body when there is one, while position and
 * rotation go through the transform alone. Angles are degrees on this side and radians in Box2D,
 * so angular velocity is converted at each crossing.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-4f;
}

void Rigidbody2D::onEnable() { Physics2D::of(world()).add(*this); }

void Rigidbody2D::onDisable() {
    // Looks the service up and accepts null, so disabling does nothing when the world has no
    // Physics2D.
    if (auto* physics = world().findService<Physics2D>()) physics->remove(*this);
}

void Rigidbody2D::applySettings() {
    b2Body* b = body_.body;
    if (!b) return;
    const auto& s = settings_;
    // The type goes first: Box2D clears accumulated forces when it changes and ignores forces on a
    // kinematic body, so the pending ones must come later.
    b->SetType(s.type == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    b->SetGravityScale(s.gravityScale);
    b->SetLinearDamping(s.drag);
    b->SetAngularDamping(s.angularDrag);
    b->SetFixedRotation(s.freezeRotation);
    b->SetLinearVelocity({s.velocity.x, s.velocity.y});
    b->SetAngularVelocity(s.angularVelocity * kDeg2Rad);
    b->SetAwake(true);
    if (!(s.pendingForce == Vec2{})) b->ApplyForceToCenter({s.pendingForce.x, s.pendingForce.y}, true);
    if (s.pendingTorque != 0) b->ApplyTorque(s.pendingTorque, true);
    // Emptied after the hand-over, so a second applySettings does not apply the same push again.
    settings_.pendingForce = {};
    settings_.pendingTorque = 0;
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == settings_.type) return;
    settings_.type = type;
    if (!body_.body) return;
    body_.body->SetType(type == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    Physics2D::of(world()).applyMass(*this);  // a type change recomputes the mass from the shapes
}

void Rigidbody2D::setMass(float mass) {
    // A mass of 0 or less becomes 0.0001, which keeps the division by mass in addForce away from
    // zero.
    settings_.mass = std::max(mass, kMinMass);
    if (body_.body) Physics2D::of(world()).applyMass(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (body_.body) {
        body_.body->SetGravityScale(scale);
        // Changing the gravity scale does not wake a sleeping body, which would otherwise stay at
        // rest under the new value.
        body_.body->SetAwake(true);
    }
}

void Rigidbody2D::setDrag(float drag) {
    settings_.drag = std::max(0.f, drag);
    if (body_.body) body_.body->SetLinearDamping(settings_.drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    settings_.angularDrag = std::max(0.f, drag);
    if (body_.body) body_.body->SetAngularDamping(settings_.angularDrag);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    if (body_.body) body_.body->SetFixedRotation(freeze);
}

// With a body this is the simulated velocity, which can differ from the last one set because
// forces, damping and contacts change it.
Vec2 Rigidbody2D::velocity() const {
    if (!body_.body) return settings_.velocity;
    b2Vec2 v = body_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    settings_.velocity = v;
    if (body_.body) {
        body_.body->SetLinearVelocity({v.x, v.y});
        body_.body->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_.body ? body_.body->GetAngularVelocity() * kRad2Deg : settings_.angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    settings_.angularVelocity = degreesPerSecond;
    if (body_.body) {
        body_.body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
        body_.body->SetAwake(true);
    }
}

Vec2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::setPosition(Vec2 p) {
    Vec3 now = transform().position();
    transform().setPosition({p.x, p.y, now.z});  // the body follows at the next step
}

float Rigidbody2D::rotation() const { return transform().rotationZ(); }

void Rigidbody2D::setRotation(float degrees) { transform().setRotationZ(degrees); }

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    // Without a body, forces add up until applySettings, while an impulse becomes velocity at once
    // using the current mass: (6, 0) at mass 2 adds (3, 0).
    if (!body_.body) {
        if (mode == ForceMode2D::Force) settings_.pendingForce = settings_.pendingForce + force;
        else
            settings_.velocity = settings_.velocity + force / settings_.mass;
        return;
    }
    if (mode == ForceMode2D::Force) body_.body->ApplyForceToCenter({force.x, force.y}, true);
    else
        body_.body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_.body) {
        if (mode == ForceMode2D::Force) settings_.pendingTorque += torque;
        return;  // an impulse needs the shape's inertia
    }
    if (mode == ForceMode2D::Force) body_.body->ApplyTorque(torque, true);
    else
        body_.body->ApplyAngularImpulse(torque, true);
}

}  // namespace engine
