/*
 * Asks whether the finished dish is healthy. AssertData() puts a copy of the dish on the plate,
 * OnHandClick() judges the tapped hand by the ingredients of that copy, and a right tap leads
 * through the splash to doBack(), which plays the tweens backwards, raises OnProductVerified and
 * switches the screen off. currentSetSequence holds the copy for one showing, and doBack() has to
 * clear it before the next dish can be placed.
 */
#include "src/games/kitchen/kavo_kitchener_products_sanity_screen_checker.h"

#include <string>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_preset.h"
#include "src/events/particle_system_event.h"
#include "src/events/pointer_subscription.h"
#include "src/events/tap_switch.h"
#include "src/games/kitchen/kavo_kitchener_product_id.h"
#include "src/visual/wrong_mark.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Events::ParticleSystemEvent;

void KavoKitchener_ProductsSanityScreenChecker::awake() {
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    for (auto& hand : hands)
        VimoUtils::Events::listenToPointer(
            *this, hand.get(), [this](engine::GameObject* target, MouseEventType type) { OnHandClick(target, type); });
}

void KavoKitchener_ProductsSanityScreenChecker::onDestroy() {
    // The check matters when a duplicate is destroyed: the pointer to the surviving screen must
    // stay.
    if (instance == this) instance = nullptr;
}

void KavoKitchener_ProductsSanityScreenChecker::onEnable() {
    // OnHandClick() leaves the hands switched off, so each showing has to switch them on again.
    for (auto& hand : hands) VimoUtils::Events::setTapsEnabled(hand.get(), true);
}

void KavoKitchener_ProductsSanityScreenChecker::AssertData(VimoUtils::Visual::ObjectSequence* shown) {
    info.reset(shown);
    if (!currentSetSequence) createOrderedProduct();
}

void KavoKitchener_ProductsSanityScreenChecker::createOrderedProduct() {
    if (!info || !plate) return;
    // A copy, because the generator may move the original on to the next recipe while this dish is
    // still on the plate.
    engine::GameObject& copy = world().instantiate(info->gameObject());
    copy.transform().setPosition(plate->transform().position());
    for (auto* renderer : copy.getComponentsInChildren<engine::Renderer>(true))
        renderer->setSortingLayerName(kPlateLayer);
    copy.transform().setParent(&plate->transform(), false);
    copy.transform().setLocalPosition({});
    copy.setActive(true);
    currentSetSequence.reset(copy.getComponent<VimoUtils::Visual::ObjectSequence>());
}

bool KavoKitchener_ProductsSanityScreenChecker::dishIsUnhealthy() const {
    engine::GameObject* set = currentSetSequence ? currentSetSequence->CurrentChild() : nullptr;
    // With no set shown the dish counts as healthy, so kHealthyHand is the right answer.
    if (!set) return false;
    for (auto* ingredient : set->getComponentsInChildren<KavoKitchener_ProductID>()) {
        engine::ConsoleLog::log(ingredient->gameObject().name() + " is " +
                                (ingredient->ItsHealthy() ? "healthy" : "not healthy"));
        if (!ingredient->ItsHealthy()) return true;
    }
    return false;
}

int KavoKitchener_ProductsSanityScreenChecker::handIndex(const engine::GameObject* target) const {
    for (int i = 0; i < static_cast<int>(hands.size()); ++i)
        if (target && hands[static_cast<std::size_t>(i)].get() == target) return i;
    return -1;
}

void KavoKitchener_ProductsSanityScreenChecker::OnHandClick(engine::GameObject* target, MouseEventType type) {
    if (type != MouseEventType::CLICK) return;
    const int index = handIndex(target);
    if (index < 0) return;
    const bool unhealthy = dishIsUnhealthy();
    const bool right = index == (unhealthy ? kUnhealthyHand : kHealthyHand);
    // Off before the event goes out, so the same hand cannot be judged twice.
    VimoUtils::Events::setTapsEnabled(target, false);
    if (!right) VimoUtils::Visual::WrongMark::show(*target);
    OnHandClickEvent.raise(right);
    // After a wrong tap only the tapped hand is off; the other stays on, so the dish can still be
    // answered.
    if (!right) {
        engine::ConsoleLog::log("BAD!");
        return;
    }
    // Judged: the other hand cannot count during the splash and the fold.
    for (auto& hand : hands) VimoUtils::Events::setTapsEnabled(hand.get(), false);
    engine::ConsoleLog::log("GOOD!");
    if (!splashFX || !plate) {
        startRoutine(doBack());
        return;
    }
    engine::GameObject& splash = world().instantiate(*splashFX);
    splash.transform().setPosition(plate->transform().position());
    splash.setActive(true);
    // A splash without an end event would never call back, so the fold then starts at once.
    if (auto* done = splash.getComponent<ParticleSystemEvent>())
        listen(done->ParticleSystemDone, [this](ParticleSystemEvent&) { startRoutine(doBack()); });
    else
        startRoutine(doBack());
}

engine::Routine KavoKitchener_ProductsSanityScreenChecker::doBack() {
    co_await engine::EndOfFrame{};
    // Kept as Refs because a tween may be destroyed during a wait. Waiting for them in turn ends
    // when the longest is over.
    std::vector<engine::Ref<engine::TweenPreset>> presets;
    for (auto* preset : gameObject().getComponentsInChildren<engine::TweenPreset>()) {
        preset->PlayBackwards();
        presets.emplace_back(preset);
    }
    for (auto& preset : presets)
        while (preset && preset->IsPlaying()) co_await engine::NextFrame{};
    engine::ConsoleLog::log("Transition finished!");
    // Raised while the screen is still active, so the generator sets up the next order before
    // counter taps count again. The old copy is destroyed only after that.
    OnProductVerified.raise();
    if (currentSetSequence) world().destroy(currentSetSequence->gameObject());
    info.reset();
    currentSetSequence.reset();
    gameObject().setActive(false);
}

void KavoKitchener_ProductsSanityScreenChecker::remapReferences(const engine::ReferenceMap& map) {
    map.remap(splashFX);
    for (auto& hand : hands) map.remap(hand);
    map.remap(plate);
    map.remap(info);
    map.remap(currentSetSequence);
}
