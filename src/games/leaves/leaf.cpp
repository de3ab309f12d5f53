/*
 * Carries a leaf from its fall to its removal. A finished fall or hop ends in KillMe, which fades
 * out the shown letter and look and then destroys the object. A tap only marks the leaf and raises
 * an event; the listener answers with Jump or KillMe. The verified and dying_ flags are never
 * lowered here, so a leaf takes one tap and dissolves once.
 */
#include "src/games/leaves/leaf.h"

#include <cmath>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "src/common/exceptions.h"
#include "src/events/pointer_subscription.h"
#include "src/visual/dissolve_effect.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Visual::DissolveEffect;
using VimoUtils::Visual::ObjectSequence;

namespace {
// The dissolve counts as finished once the amount is above 0.975, so no exact float match with 1
// is needed.
constexpr float kDissolveTolerance = 0.025f;
}

void Leaf::start() {
    if (!leafLetterSequence) throw VimoUtils::ArgumentNullException("Please assign ObjectSequence reference!");
    if (!leafSequence) return;
    for (const auto& look : leafSequence->children)
        VimoUtils::Events::listenToPointer(
            *this, look.get(), [this](engine::GameObject* target, MouseEventType type) { OnLeafClick(target, type); });
}

void Leaf::Initialize(int letterIndex) {
    if (leafLetterSequence) leafLetterSequence->setCurrentChildIndex(letterIndex);
}

// Without a letter sequence the result is 0, the same as for a leaf with the lesson's letter.
int Leaf::LetterIndex() const {
    return leafLetterSequence ? static_cast<int>(leafLetterSequence->CurrentChildIndex()) : 0;
}

// A leaf that is already dissolving keeps falling; if it arrives, the event is still raised and
// KillMe returns at once.
void Leaf::Move(engine::Vec3 destinationTransform) {
    engine::tweens::move(gameObject(), destinationTransform, moveDuration).setEase(moveType).setOnComplete([this] {
        OnLeafStateChanged.raise(LetterIndex() == 0);
        KillMe();
    });
}

void Leaf::Jump(engine::Vec3 jumpTarget) {
    // The fall has to stop first, or two tweens would move the leaf at the same time.
    engine::tweens::kill(gameObject());
    engine::tweens::jump(gameObject(), jumpTarget, jumpPower, 1, jumpDuration).setOnComplete([this] {
        OnLeafJumpDone.raise();
        KillMe();
    });
}

void Leaf::OnLeafClick(engine::GameObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK || verified || dying_) return;
    // Set before the event, so that falling() is already false when the listener runs.
    verified = true;
    IncrementSortingOrder();
    OnLeafClickEvent.raise(this);
}

void Leaf::IncrementSortingOrder() {
    for (ObjectSequence* sequence : {leafLetterSequence.get(), leafSequence.get()})
        if (sequence)
            for (engine::Renderer* sprite : sequence->gameObject().getComponentsInChildren<engine::Renderer>(true))
                sprite->setSortingOrder(sprite->sortingOrder() + 1);
}

void Leaf::KillMe() {
    if (dying_) return;
    dying_ = true;
    std::vector<DissolveEffect*> effects;
    for (ObjectSequence* sequence : {leafLetterSequence.get(), leafSequence.get()})
        if (engine::GameObject* shown = sequence ? sequence->CurrentChild() : nullptr)
            for (DissolveEffect* effect : shown->getComponentsInChildren<DissolveEffect>()) effects.push_back(effect);
    // Without an effect no routine would run to destroy the leaf, so it goes at once.
    if (effects.empty()) {
        world().destroy(gameObject());
        return;
    }
    for (DissolveEffect* effect : effects) startRoutine(dissolve(effect));
}

// The same ramp as the other games' pictures: one unit of dissolve per second.
engine::Routine Leaf::dissolve(DissolveEffect* effect) {
    while (std::abs(effect->amount() - 1) >= kDissolveTolerance) {
        effect->setAmount(std::min(1.f, effect->amount() + static_cast<float>(world().time().deltaTime)));
        co_await engine::NextFrame{};
    }
    engine::ConsoleLog::log("Transition end!");
    engine::tweens::kill(gameObject());
    world().destroy(gameObject());
}

void Leaf::remapReferences(const engine::ReferenceMap& map) {
    map.remap(leafLetterSequence);
    map.remap(leafSequence);
}
