#pragma once
// A body that moves its object: dynamic bodies follow gravity, forces and contacts; kinematic ones
// move only by their velocity or by whoever moves the transform. Colliders on the same object move with it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/pose2d.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return settings_.type; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings_.type == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic) {
        setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    float mass() const { return settings_.mass; }
    void setMass(float mass);
    float gravityScale() const { return settings_.gravityScale; }
    void setGravityScale(float scale);
    float drag() const { return settings_.drag; }
    void setDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return settings_.freezeRotation; }
    void setFreezeRotation(bool freeze);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);

    // World position and z rotation (degrees); setting them moves the object at once.
    Vec2 position() const;
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);

    // Forces last for the next physics step; impulses change the velocity at once.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float mass = 1;
        float gravityScale = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool freezeRotation = false;
        Vec2 velocity;
        float angularVelocity = 0;  // degrees per second
        Vec2 pendingForce;
        float pendingTorque = 0;
    };
    // The physics world's side; never copied with the component.
    struct Body {
        Body() = default;
        Body(const Body&) {}
        Body& operator=(const Body&) { return *this; }
        b2Body* body = nullptr;
        std::vector<Collider2D*> colliders;
        Pose2D lastPose;  // the transform as last written to or read from the body
        Pose2D simPose;   // the body before the step, to see whether it moved
    };
    void applySettings();

    Settings settings_;
    Body body_;
};

}  // namespace engine
