/*
 * Turns the level generator's events into sounds and lost hearts. awake() loads the tap sounds and
 * the order voices, then subscribes; an order plays its voice and picks the speaking child, and a
 * tap plays the right or wrong sound. toListenSoundclip holds the voice askAgain() may repeat:
 * LaunchSound() sets it and OnMatchDone() clears it.
 */
#include "src/games/kitchen/kavo_kitchener_main.h"

#include "engine/core/console_log.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void KavoKitchenerMain::awake() {
    MainGameScript::awake();
    _sManager = startGameSounds({{elementBadClip, elementBadSoundclip}, {elementGoodClip, elementGoodSoundclip}});
    pizzaSoundclips = _sManager->addSounds(clips[0].elements, SoundManager::VOICE);
    pancakeSoundclips = _sManager->addSounds(clips[1].elements, SoundManager::VOICE);
    // Subscribes last, and in awake(): the generator raises its first OnAsk from its own start(),
    // and LaunchSound() needs the voice lists filled by then.
    if (KavoKitchener_LevelGenerator* generator = kk__levelGenerator.get()) {
        listen(generator->OnFinish, [this] { OnGameFinish(); });
        listen(generator->MatchDone, [this] { OnMatchDone(); });
        listen(generator->OnProductClickEvent, [this](bool good) { OnProductClick(good); });
        listen(generator->OnAsk, [this](int type, int set) { LaunchSound(type, set); });
    }
}

void KavoKitchenerMain::LaunchSound(int typeIndex, int setIndex) {
    _sManager->CleanUp();
    const auto& orders = typeIndex == KavoKitchener_LevelGenerator::kPancake ? pancakeSoundclips : pizzaSoundclips;
    // Voices are matched to recipes by position, so with three clips set 3 has none: the error is
    // logged and the clip cleared, which leaves askAgain() with nothing to repeat.
    if (setIndex < 0 || setIndex >= static_cast<int>(orders.size())) {
        engine::ConsoleLog::error("No order clip for dish " + std::to_string(typeIndex) + " set " +
                                  std::to_string(setIndex));
        toListenSoundclip.reset();
        return;
    }
    toListenSoundclip = _sManager->addSound(orders[static_cast<std::size_t>(setIndex)]->Clip(), SoundManager::VOICE);
    _sManager->Play(toListenSoundclip);
    if (!kids) return;
    kids->setCurrentChildIndex(toListenSoundclip->Name().starts_with(kFirstChildPrefix) ? 0 : 1);
    if (engine::GameObject* child = kids->CurrentChild())
        if (auto* looks = child->getComponent<VimoUtils::Visual::ObjectSequence>()) looks->setRandomCurrentChildIndex();
}

void KavoKitchenerMain::OnProductClick(bool good) {
    if (gameIsDead) return;
    _sManager->Play(good ? elementGoodSoundclip : elementBadSoundclip);
    if (!good) loseHeart(lifeHud.get());
}

void KavoKitchenerMain::OnMatchDone() { toListenSoundclip.reset(); }

void KavoKitchenerMain::OnGameFinish() { die(1); }

void KavoKitchenerMain::askAgain() {
    // Stays silent between a finished dish and the next order; the check below keeps a voice from
    // starting over itself.
    if (gameIsDead || !toListenSoundclip) return;
    if (!_sManager->IsPlaying(toListenSoundclip)) _sManager->Play(toListenSoundclip);
}

void KavoKitchenerMain::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(kids);
    map.remap(lifeHud);
    map.remap(kk__levelGenerator);
}
