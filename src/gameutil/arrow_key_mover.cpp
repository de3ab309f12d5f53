/*
 * Merges keyboard and on-screen arrows into one step per direction and frame. The on-screen arrows
 * set flags on press and clear them on release, and update() reads these flags next to the keys.
 * Each direction must be permitted by canMove and its own canMove flag, and moveBy has the last
 * word by testing the box.
 */
#include "src/gameutil/arrow_key_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "src/events/pointer_subscription.h"

namespace VimoUtils::Characters {

using engine::KeyCode;
using Events::MouseEventType;

void ArrowKeyMover::remapReferences(const engine::ReferenceMap& map) {
    map.remap(upArrow);
    map.remap(downArrow);
    map.remap(leftArrow);
    map.remap(rightArrow);
}

void ArrowKeyMover::start() {
    holdWhilePressed(upArrow.get(), goUp);
    holdWhilePressed(downArrow.get(), goDown);
    holdWhilePressed(leftArrow.get(), goLeft);
    holdWhilePressed(rightArrow.get(), goRight);
}

// The listener keeps a reference to `flag` after this call returns, so it must be a member of this
// component and not a local variable. A missing arrow is skipped, which leaves that direction to
// the keyboard.
void ArrowKeyMover::holdWhilePressed(engine::Collider2D* arrow, bool& flag) {
    if (!arrow) return;
    arrow->gameObject().setActive(true);
    Events::listenToPointer(*this, &arrow->gameObject(), [&flag](engine::GameObject*, MouseEventType type) {
        if (type == MouseEventType::DOWN) flag = true;
        else if (type == MouseEventType::UP)
            flag = false;
    });
}

void ArrowKeyMover::update() {
    const engine::Input& input = engine::Input::of(world());
    // The directions are tested independently: two at right angles give a diagonal move, while
    // opposite ones cancel out as long as both steps stay inside the box.
    if (input.getKey(KeyCode::LeftArrow) || input.getKey(engine::letterKey('a')) || goLeft) moveLeft();
    if (input.getKey(KeyCode::RightArrow) || input.getKey(engine::letterKey('d')) || goRight) moveRight();
    if (input.getKey(KeyCode::UpArrow) || input.getKey(engine::letterKey('w')) || goUp) moveUp();
    if (input.getKey(KeyCode::DownArrow) || input.getKey(engine::letterKey('s')) || goDown) moveDown();
    // A release away from the arrow would otherwise leave the figure running.
    if (input.getMouseButtonUp(0) || input.getMouseButtonUp(1)) goLeft = goRight = goUp = goDown = false;
}

void ArrowKeyMover::moveLeft() {
    if (canMove && canMoveLeft) moveBy(-horizontalSpeed, 0);
}
void ArrowKeyMover::moveRight() {
    if (canMove && canMoveRight) moveBy(horizontalSpeed, 0);
}
void ArrowKeyMover::moveUp() {
    if (canMove && canMoveUp) moveBy(0, verticalSpeed);
}
void ArrowKeyMover::moveDown() {
    if (canMove && canMoveDown) moveBy(0, -verticalSpeed);
}

void ArrowKeyMover::moveBy(float dx, float dy) {
    const float dt = static_cast<float>(world().time().deltaTime);
    engine::Vec3 p = transform().position();
    p.x += dx * dt;
    p.y += dy * dt;
    // A step that would leave the box is dropped whole, not shortened. With maxX at 5, a figure at
    // 4.95 moving 0.06 to the right stays at 4.95, so it can stop just short of the edge. The
    // limits themselves are allowed.
    if (p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY) transform().setPosition(p);
}

}  // namespace VimoUtils::Characters
