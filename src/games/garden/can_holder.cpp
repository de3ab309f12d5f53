/*
 * Runs a watering can through one round trip driven by tweens and a coroutine. MoveToPosition
 * serves both directions: the outward flight starts pour(), and pour() ends by calling it again
 * with rewind set. Only the end of that homeward flight clears flying_ and raises OnWetComplete.
 * The trip home relies on initialPosition, which start() records before any flight it is meant to
 * undo.
 */
#include "src/games/garden/can_holder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace {
// The square root is about 0.00001 units, so the can must be practically on the spot.
constexpr float kRestTolerance = 9.99999944e-11f;  // squared distance
}

void CanHolder::awake() {
    // Resolved here because start() already hides the water.
    if (!water && !transform().children().empty()) water = &transform().children().front()->gameObject();
}

void CanHolder::start() {
    timeCalculator.emplace(distance, time);
    // Where the scene put the can is its home; nothing else would tell it.
    OnTweenComplete();
    showWater(false);
}

void CanHolder::OnTweenComplete() { initialPosition = transform().localPosition(); }

bool CanHolder::isReseted() const {
    const engine::Vec3 at = transform().localPosition();
    const float dx = at.x - initialPosition.x, dy = at.y - initialPosition.y;
    return dx * dx + dy * dy < kRestTolerance;
}

void CanHolder::MoveToPosition(engine::Vec3 targetPosition, bool rewind, float gardenOffset) {
    flying_ = true;
    showWater(false);
    if (!rewind) {
        // With target x 5, offset_X 1 and gardenOffset 2 the can stops at x 2.
        targetPosition.x -= offset_X + gardenOffset;
        targetPosition.y += offset_Y;
    }
    const engine::Vec3 to{targetPosition.x, targetPosition.y, kFlightDepth};
    // Before start() has created the calculator the flight takes no time. pour() waits for this
    // same duration, so it must be set before the routine starts.
    moveDuration = timeCalculator ? timeCalculator->calcTime(transform().localPosition(), to) : 0;
    const float size = rewind ? 1 : scaleTo;
    engine::tweens::scale(gameObject(), {size, size, 1}, moveDuration);
    engine::TweenHandle flight = engine::tweens::moveLocal(gameObject(), to, moveDuration);
    if (rewind)
        flight.setOnComplete([this] {
            flying_ = false;
            OnWetComplete.raise(this);
        });
    else
        startRoutine(pour());
}

engine::Routine CanHolder::pour() {
    co_await engine::Seconds{moveDuration};
    engine::tweens::rotateZ(gameObject(), rotation, kTiltSeconds);
    showWater(true);
    co_await engine::Seconds{kPourSeconds};
    showWater(false);
    co_await engine::tweens::waitFor(engine::tweens::rotateZ(gameObject(), 0, kTiltSeconds));
    // Rewinding applies no stopping offsets and restores scale 1.
    MoveToPosition(initialPosition, true, 0);
}

void CanHolder::showWater(bool shown) {
    if (water) water->setActive(shown);
}

// The change is relative, so each call needs one matching ResetLayer or the sprites drift in the
// sorting order.
void CanHolder::IncreaseLayer() {
    for (engine::Renderer* sprite : gameObject().getComponentsInChildren<engine::Renderer>(true))
        sprite->setSortingOrder(sprite->sortingOrder() + 1);
}

void CanHolder::ResetLayer() {
    for (engine::Renderer* sprite : gameObject().getComponentsInChildren<engine::Renderer>(true))
        sprite->setSortingOrder(sprite->sortingOrder() - 1);
}

void CanHolder::remapReferences(const engine::ReferenceMap& map) { map.remap(water); }
