/*
 * Turns the spawner's verdicts into sounds, lost lives and the end of the game. A wrong tap costs
 * a life, and losing the last one leads to die(0). The spawner's win event dissolves the remaining
 * leaves and leads to die(1) once the right sound is over.
 */
#include "src/games/leaves/leaf_game_main.h"

#include "engine/core/console_log.h"
#include "src/common/exceptions.h"
#include "src/games/leaves/leaf_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void LeafGameMain::start() {
    MainGameScript::start();
    if (!leafSpawner) throw VimoUtils::ArgumentNullException("Please assign leafSpawner reference!");
    SoundManager::reset();
    _sManager = SoundManager::getInstance();
    elementClickSoundclip = _sManager->addSound(_elementClickClip, SoundManager::SFX);
    elementPickupSoundclip = _sManager->addSound(_elementPickupClip, SoundManager::SFX);
    // The spawner raises both events only on a tap or a landing, so listening after the start
    // misses nothing.
    leafSpawner->StartSpawn();
    listen(leafSpawner->OnGameDeadDelegate, [this] { LeafGameDone(); });
    listen(leafSpawner->OnElementClickEvent, [this](bool good) { OnGoodClick(good); });
}

void LeafGameMain::OnGoodClick(bool good) {
    if (gameIsDead) return;
    _sManager->Play(good ? elementPickupSoundclip : elementClickSoundclip);
    // Without hearts a wrong tap costs nothing.
    if (good || !lifeHud) return;
    if (lifeHud->decreaseLifes() <= 0) {
        engine::ConsoleLog::log("END GAME BAD!");
        die(0);
    }
}

void LeafGameMain::LeafGameDone() {
    // ending_ covers the wait before die(1), so a second call cannot start a second wait.
    if (gameIsDead || ending_) return;
    ending_ = true;
    if (leafSpawner) leafSpawner->KillAll();
    startRoutine(waitForSoundCompletion());
}

// Only plays the wrong sound; the hearts go down in OnGoodClick.
void LeafGameMain::LeafTakeLife() { _sManager->Play(elementClickSoundclip); }

// The last right leaf has already played the right sound when it was caught; the end waits for it
// instead of playing it a second time.
engine::Routine LeafGameMain::waitForSoundCompletion() {
    co_await engine::Until{[this] { return !_sManager->IsPlaying(elementPickupSoundclip); }};
    die(1);
}

void LeafGameMain::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(leafSpawner);
}
