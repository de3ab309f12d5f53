/*
 * Answers the spawner's taps with sounds and lost hearts, and closes the game. When the spawner
 * reports the goal, LeafGameDone() clears the leaves, plays the right sound and starts a routine
 * that ends the game after it. ending_ marks that stretch, in which taps are ignored.
 */
#include "src/games/leaves/leaf_game_main.h"

#include "src/common/exceptions.h"
#include "src/games/leaves/leaf_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void LeafGameMain::start() {
    MainGameScript::start();
    if (!leafSpawner) throw VimoUtils::ArgumentNullException("Please assign leafSpawner reference!");
    _sManager =
        startGameSounds({{_elementClickClip, elementClickSoundclip}, {_elementPickupClip, elementPickupSoundclip}});
    leafSpawner->StartSpawn();
    // Subscribing after StartSpawn() loses nothing: the spawner raises both events only when a
    // leaf is tapped.
    listen(leafSpawner->OnGameDeadDelegate, [this] { LeafGameDone(); });
    listen(leafSpawner->OnElementClickEvent, [this](bool good) { OnGoodClick(good); });
}

void LeafGameMain::OnGoodClick(bool good) {
    // Mend: the last right leaf's tap ends the game first, and the end plays the right sound itself;
    // played here as well it would sound twice.
    if (gameIsDead || ending_) return;
    _sManager->Play(good ? elementPickupSoundclip : elementClickSoundclip);
    if (!good) loseHeart(lifeHud.get());
}

void LeafGameMain::LeafGameDone() {
    if (gameIsDead || ending_) return;
    ending_ = true;
    if (leafSpawner) leafSpawner->KillAll();
    _sManager->Play(elementPickupSoundclip);
    startRoutine(waitForSoundCompletion());
}

void LeafGameMain::LeafTakeLife() { _sManager->Play(elementClickSoundclip); }

engine::Routine LeafGameMain::waitForSoundCompletion() {
    // Lets the right sound finish before the game ends; with no clip the wait is 0 seconds.
    co_await engine::Seconds{elementPickupSoundclip ? elementPickupSoundclip->Length() : 0.0};
    die(1);
}

void LeafGameMain::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(leafSpawner);
}
