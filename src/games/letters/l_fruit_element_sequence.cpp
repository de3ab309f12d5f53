/*
 * Carries one picture from its drop to its end. InitElement picks the drawing inside the current
 * look and tweens the object from start_y to end_y; MoveTo later shrinks it into a place and
 * destroys it. The look must be set before InitElement, because ShownSequence reads it from the
 * current child. Both movements wait for the end of the frame before they start their tweens.
 */
#include "src/games/letters/l_fruit_element_sequence.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "src/games/letters/kavo_controller.h"

using VimoUtils::Visual::ObjectSequence;

// The two numberings are crossed: RIGHT_STATE is child 1, but its pictures are
// elementChildSequences[0], so a state can't serve as an index into that array.
ObjectSequence* L_FruitElementSequence::ShownSequence() const {
    return CurrentChildIndex() == RIGHT_STATE ? GoodElementSequence() : BadElementSequence();
}

void L_FruitElementSequence::InitElement(int chidlIndex) {
    if (ObjectSequence* pictures = ShownSequence()) pictures->setCurrentChildIndex(chidlIndex);
    transform().setPosition({0, start_y, 0});
    startRoutine(moveInRoutine());
}

engine::Routine L_FruitElementSequence::moveInRoutine() {
    co_await engine::EndOfFrame{};
    engine::tweens::move(gameObject(), {0, end_y, 0}, moveDuration).setEase(moveType);
}

void L_FruitElementSequence::MoveTo(engine::GameObject& target, bool isKavo) {
    startRoutine(MoveElementToTargetRoutine(engine::Ref<engine::GameObject>(target), isKavo));
}

engine::Routine L_FruitElementSequence::MoveElementToTargetRoutine(engine::Ref<engine::GameObject> target,
                                                                   bool isKavo) {
    co_await engine::EndOfFrame{};
    if (!target) co_return;
    // Without a child 0 as marker the picture flies to the place's own position.
    engine::Transform* marker = target->transform().child(0);
    const engine::Vec3 to = marker ? marker->position() : target->transform().position();
    // A picture still dropping in is taken from where it is.
    engine::tweens::kill(gameObject());
    engine::tweens::scale(gameObject(), {SORTED_SCALE, SORTED_SCALE, SORTED_SCALE}, moveDuration);
    engine::tweens::move(gameObject(), to, moveDuration).setEase(moveType).setOnComplete([this, isKavo] {
        if (isKavo)
            if (KavoController* kavo = KavoController::Instance()) kavo->PlayAnimation(KavoController::EAT_STATE);
        // The spawner's ElementFoundRoutine waits for this object to disappear before it deals the
        // next picture, so leaving it alive would stall the game.
        world().destroy(gameObject());
    });
}

void L_FruitElementSequence::remapReferences(const engine::ReferenceMap& map) {
    ObjectSequence::remapReferences(map);
    for (auto& sequence : elementChildSequences) map.remap(sequence);
}
