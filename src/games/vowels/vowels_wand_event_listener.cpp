/*
 * Moves a wand up and down and accepts a tap in between. Init starts the rise, its completion sets
 * Active, and a tap or DoReset clears Active again. Both movements belong to the same object, so
 * each first kills whatever tween is still running there.
 */
#include "src/games/vowels/vowels_wand_event_listener.h"

#include <memory>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "src/events/pointer_subscription.h"

void VowelsWandEventListener::start() {
    VimoUtils::Events::listenToPointer(
        *this, &gameObject(),
        [this](engine::GameObject* target, VimoUtils::Events::MouseEventType type) { OnWandClick(target, type); });
    // Taken before the first rise, as DoReset brings the wand back to this spot.
    defaultPosition = transform().position();
    Active = false;
}

void VowelsWandEventListener::Init(float delay) {
    engine::tweens::kill(gameObject());
    Active = false;
    // The two callbacks below capture by value; the shared pointer lets the second read the height
    // stored by the first.
    auto fromY = std::make_shared<float>();
    engine::Transform* wand = &transform();
    const float toY = Y_POSITION;
    engine::tweens::custom(
        gameObject(), moveDuration, [=] { *fromY = wand->position().y; },
        [=](float e) {
            engine::Vec3 at = wand->position();
            // From -4 to -1, a progress of 0.5 gives -2.5. Only y changes, so x and z stay as they
            // are.
            at.y = *fromY + (toY - *fromY) * e;
            wand->setPosition(at);
        })
        .setDelay(delay)
        .setEase(moveType)
        .setOnComplete([this] { Active = true; });
}

void VowelsWandEventListener::DoReset() {
    // A wand still rising when the round ends must not come up active on its way down.
    engine::tweens::kill(gameObject());
    Active = false;
    engine::tweens::move(gameObject(), defaultPosition, moveDuration)
        .setDelay(FixedDelay)
        .setEase(engine::Ease::InOutExpo);
}

void VowelsWandEventListener::OnWandClick(engine::GameObject*, VimoUtils::Events::MouseEventType type) {
    if (type != VimoUtils::Events::MouseEventType::CLICK || !Active) return;
    // Cleared before the event, so listeners find the wand already spent; it takes no further tap
    // until another Init has finished.
    Active = false;
    OnWandClickEvent.raise(this);
}
