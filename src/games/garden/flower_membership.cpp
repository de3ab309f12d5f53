/*
 * Runs the garden game as a chain of events: a tap reaches OnCanClick, the matching can flies off
 * and pours, and its OnWetComplete leads to Can_OnWetComplete, which asks for another flower,
 * opens the next garden or ends the game. The handlers share currentGarden, whose selected flower
 * is the current question, and lastTarget, the can tapped last. Taps are ignored while a can is
 * away from its place, so one watering finishes before the next tap counts.
 */
#include "src/games/garden/flower_membership.h"

#include "engine/core/console_log.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "src/games/garden/can_holder.h"
#include "src/games/garden/can_mouse_event_system.h"
#include "src/games/garden/flower.h"
#include "src/games/garden/garden_flower.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/visual/wrong_mark.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Sound::SoundManager;

void FlowerMembership::start() {
    sManager = startGameSounds({{goodFXClip, goodFXSoundclip}, {badFXClip, badFXSoundclip}});
    for (auto& can : cans) {
        if (!can) continue;
        listen(can->gameObject().getOrAddComponent<Can_MouseEventSystem>().MouseEvent,
               [this](CanHolder* target, MouseEventType type) { OnCanClick(target, type); });
        listen(can->OnWetComplete, [this](CanHolder* done) { Can_OnWetComplete(done); });
    }
    SpawnGarden();
}

void FlowerMembership::SpawnGarden() {
    if (currentGardenIndex < 0 || currentGardenIndex >= static_cast<int>(gardens.size())) return;
    // The garden being left stays active until the camera arrives, so it does not vanish while
    // still in view. The first garden (index 0) opens without a pan.
    engine::Ref<GardenFlower> previous = currentGarden;
    currentGarden = gardens[static_cast<std::size_t>(currentGardenIndex)];
    if (!currentGarden) return;
    currentGarden->gameObject().setActive(true);
    currentGarden->BlinkRandomFlower();
    if (currentGardenIndex == 0 || !cam) return;
    const engine::Vec3 garden = currentGarden->transform().position();
    const engine::Vec3 from = cam->transform().position();
    engine::tweens::move(*cam, {garden.x + currentGarden->offset_x, garden.y, from.z}, kPanSeconds)
        .setEase(engine::Ease::OutExpo)
        .setOnComplete([previous] {
            if (previous) previous->gameObject().setActive(false);
        });
}

bool FlowerMembership::inTransition() const {
    for (const auto& can : cans)
        if (can && (can->flying() || !can->isReseted())) return true;
    return false;
}

// Through lastTarget, repeated taps on the same wrong can cost a single life: wrong cans A, A, B,
// A cost three, at the first, third and fourth tap.
void FlowerMembership::OnCanClick(CanHolder* target, MouseEventType type) {
    if (type != MouseEventType::CLICK || !target || gameIsDead || inTransition() || !target->isReseted()) return;
    Flower* flower = currentGarden ? currentGarden->SelectedFlower() : nullptr;
    if (!flower) return;
    sManager->CleanUp();
    if (target->charName == flower->membershipName) {
        sManager->Play(goodFXSoundclip);
        target->IncreaseLayer();
        target->MoveToPosition(currentGarden->FlowerPosition(), false, currentGarden->offset_x);
        flower->StopBlink();
    } else if (lastTarget.get() != target) {
        VimoUtils::Visual::WrongMark::show(target->gameObject());
        sManager->Play(badFXSoundclip);
        takeLife();
        engine::ConsoleLog::log("Bad!");
    }
    lastTarget.reset(target);
}

void FlowerMembership::takeLife() { loseHeart(lifeHud.get()); }

void FlowerMembership::Can_OnWetComplete(CanHolder* can) {
    if (can) can->ResetLayer();
    // Forgetting the can lets a wrong tap on it count again for the next flower.
    lastTarget.reset();
    if (gameIsDead || !currentGarden) return;
    // SpawnGarden has already blinked the first flower, so asked counts only the later ones: from
    // 0 with toAsk at 2, two waterings each bring another flower and the third leaves the garden.
    if (currentGarden->asked < currentGarden->toAsk) {
        currentGarden->BlinkRandomFlower();
        ++currentGarden->asked;
        return;
    }
    if (++currentGardenIndex < static_cast<int>(gardens.size())) {
        SpawnGarden();
        return;
    }
    engine::ConsoleLog::log("END GAME GOOD!");
    die(1);
}

void FlowerMembership::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    for (auto& can : cans) map.remap(can);
    map.remap(cam);
    for (auto& garden : gardens) map.remap(garden);
    map.remap(currentGarden);
    map.remap(lastTarget);
}
