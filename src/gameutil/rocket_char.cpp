/*
 * Slides a figure by keys or on-screen arrows and forwards its physics contacts as events. The
 * arrows hooked up in awake only set goLeft and goRight; fixedUpdate reads those flags together
 * with the keys, so input moves the figure at the pace of the physics steps. Sliding writes the
 * position directly, while addJump works through the rigidbody fetched in awake.
 */
#include "src/gameutil/rocket_char.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "src/events/pointer_subscription.h"

namespace VimoUtils::Characters {

using engine::KeyCode;
using Events::MouseEventType;

void RocketChar::remapReferences(const engine::ReferenceMap& map) {
    map.remap(leftArrow);
    map.remap(rightArrow);
    map.remap(body);
}

void RocketChar::awake() {
    body.reset(gameObject().getComponent<engine::Rigidbody2D>());
    if (leftArrow) {
        leftArrow->setActive(true);
        Events::listenToPointer(*this, leftArrow.get(),
                                [this](engine::GameObject* t, MouseEventType type) { leftMouseEvent(t, type); });
    }
    if (rightArrow) {
        rightArrow->setActive(true);
        Events::listenToPointer(*this, rightArrow.get(),
                                [this](engine::GameObject* t, MouseEventType type) { rightMouseEvent(t, type); });
    }
}

void RocketChar::leftMouseEvent(engine::GameObject*, MouseEventType type) {
    // A press clears the other direction, so the arrow pressed last wins. Event types other than
    // DOWN and UP leave both flags as they are.
    if (type == MouseEventType::DOWN) {
        goLeft = true;
        goRight = false;
    } else if (type == MouseEventType::UP) {
        goLeft = false;
    }
}

void RocketChar::rightMouseEvent(engine::GameObject*, MouseEventType type) {
    if (type == MouseEventType::DOWN) {
        goRight = true;
        goLeft = false;
    } else if (type == MouseEventType::UP) {
        goRight = false;
    }
}

void RocketChar::fixedUpdate() {
    const engine::Input& input = engine::Input::of(world());
    // The two sides are tested independently, so holding both moves left and then right, which
    // cancels out unless a bound stops one of them.
    if (input.getKey(KeyCode::LeftArrow) || input.getKey(engine::letterKey('a')) || goLeft) moveLeft();
    if (input.getKey(KeyCode::RightArrow) || input.getKey(engine::letterKey('d')) || goRight) moveRight();
}

void RocketChar::moveLeft() {
    if (!canMove) return;
    engine::Vec3 p = transform().position();
    p.x -= horizontalSpeed * static_cast<float>(world().time().fixedDeltaTime);
    // A step that would pass minX is dropped whole, not shortened: at x 0.005 with minX 0 and a
    // step of 0.01 the figure stays at 0.005.
    if (p.x >= minX) transform().setPosition(p);
}

void RocketChar::moveRight() {
    if (!canMove) return;
    engine::Vec3 p = transform().position();
    p.x += horizontalSpeed * static_cast<float>(world().time().fixedDeltaTime);
    if (p.x <= maxX) transform().setPosition(p);
}

void RocketChar::addJump() {
    if (!body) return;
    // Without this a downward speed would be subtracted as a negative number below and push the
    // force above jumpMaxForce. Sideways velocity is cleared along with the fall.
    if (body->velocity().y < 0) body->setVelocity({0, 0});
    const float step = static_cast<float>(world().time().fixedDeltaTime);
    // Takes off the force that would give the present rise in one step: rising at 4 with mass 1
    // and a step of 0.02 uses 200 of 500, leaving 300. From 10 upwards nothing is left and no push
    // follows.
    const float force = jumpMaxForce - (body->velocity().y / step) * body->mass();
    if (force > 0) body->addForce({0, force});
}

void RocketChar::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    // An empty fragment is found in any name, so a single one would silence every trigger.
    const bool excepted = std::any_of(exceptioNames.begin(), exceptioNames.end(), [&](const std::string& fragment) {
        return name.find(fragment) != std::string::npos;
    });
    if (!excepted) RocketCharTriggered.raise(this, &other);
}

void RocketChar::onCollisionEnter2D(const engine::Collision2D& collision) {
    RocketCharHit.raise(this, collision.collider, collision);
}

}  // namespace VimoUtils::Characters
