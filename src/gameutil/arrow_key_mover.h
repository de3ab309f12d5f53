#pragma once
// Moves a player figure in four directions within a box, by the arrow keys, W A S D or held on-screen
// arrows.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider2D;
}

namespace VimoUtils::Characters {

class ArrowKeyMover : public engine::Component {
public:
    // Each takes one step of the frame, if allowed and staying inside the box.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();

    bool GoLeft() const { return goLeft; }
    bool GoRight() const { return goRight; }
    bool GoUp() const { return goUp; }
    bool GoDown() const { return goDown; }

    void remapReferences(const engine::ReferenceMap& map) override;

    bool canMove = true;
    bool canMoveUp = false, canMoveDown = false, canMoveRight = false, canMoveLeft = false;
    float horizontalSpeed = 0, verticalSpeed = 0;  // units per second
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // On-screen arrows, each optional.
    engine::Ref<engine::Collider2D> upArrow, downArrow, leftArrow, rightArrow;

protected:
    void start() override;
    void update() override;

private:
    void holdWhilePressed(engine::Collider2D* arrow, bool& flag);
    void moveBy(float dx, float dy);

    bool goLeft = false, goRight = false, goUp = false, goDown = false;
};

}  // namespace VimoUtils::Characters
