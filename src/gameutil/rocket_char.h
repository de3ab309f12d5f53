#pragma once
// A figure that slides left and right (keys or held on-screen arrows) and can be given a jump; it
// reports its collisions and trigger contacts, except triggers whose name holds an excepted fragment.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collision_listener2d.h"
#include "src/events/mouse_event_type.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace VimoUtils::Characters {

class RocketChar : public engine::Component, public engine::CollisionListener2D {
public:
    // Stops a fall, then pushes up with what is left of jumpMaxForce after the rise already under way.
    void addJump();
    void leftMouseEvent(engine::GameObject* target, Events::MouseEventType type);
    void rightMouseEvent(engine::GameObject* target, Events::MouseEventType type);
    // One physics step each, if allowed and staying within the bound.
    void moveLeft();
    void moveRight();

    engine::Event<RocketChar*, engine::Collider2D*, const engine::Collision2D&> RocketCharHit;
    engine::Event<RocketChar*, engine::Collider2D*> RocketCharTriggered;

    std::vector<std::string> exceptioNames{"Arrow"};
    bool canMove = true;
    float minX = 0, maxX = 0;
    engine::Ref<engine::GameObject> leftArrow, rightArrow;
    float horizontalSpeed = 0.5f;
    float jumpMaxForce = 500;
    engine::Ref<engine::Rigidbody2D> body;

    bool GoLeft() const { return goLeft; }
    bool GoRight() const { return goRight; }

    void remapReferences(const engine::ReferenceMap& map) override;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void awake() override;
    void fixedUpdate() override;

private:
    bool goLeft = false, goRight = false;
};

}  // namespace VimoUtils::Characters
