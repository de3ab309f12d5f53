/*
 * Joins the crates game to its sounds, hearts and ending. It listens to the crate controller for
 * taps, results and completion, and to the spawner for the name of each new picture, whose word it
 * speaks and keeps for replay. Both the last lost life and the finished sequence lead to end, and
 * the handlers ignore events once gameIsDead is set.
 */
#include "src/games/crates/s_letter_main.h"

#include "engine/core/console_log.h"
#include "src/common/logging/vimo_logger.h"
#include "src/events/pointer_subscription.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Events::MouseEventType;
using VimoUtils::Sound::SoundManager;

void S_LetterMain::start() {
    SoundManager::reset();
    sManager = SoundManager::getInstance();
    crateGoodFXSoundclip = sManager->addSound(crateGoodFXClip, SoundManager::SFX);
    crateBadFXSoundclip = sManager->addSound(crateBadFXClip, SoundManager::SFX);
    crateClickFXSoundclip = sManager->addSound(crateClickFXClip, SoundManager::SFX);
    VimoUtils::Events::listenToPointer(
        *this, relistenButton.get(),
        [this](engine::GameObject* target, MouseEventType type) { Relisten(target, type); });
    sManager->CleanUp();
    if (crateController) {
        listen(crateController->OnCrateClickEvent, [this] { CrateClick(); });
        listen(crateController->OnTargetPathComplete, [this](bool good) { PlayOneShoot(good); });
        listen(crateController->OnGameDone, [this] { GameDone(); });
    }
    if (spawner) listen(spawner->OnSpawn, [this](const std::string& name) { Spawner_OnSpawn(name); });
}

void S_LetterMain::Spawner_OnSpawn(const std::string& name) {
    if (gameIsDead) return;
    sManager->CleanUp();
    // Clips are matched by the exact name of the picture object, and the first non-empty match
    // wins; renaming a picture or its clip breaks the link.
    for (const engine::AudioClip& clip : elementsClips)
        if (!clip.empty() && clip.name() == name) {
            toListenSoundclip = sManager->addSound(clip, SoundManager::VOICE);
            sManager->Play(toListenSoundclip);
            return;
        }
    VimoUtils::Common::Logging::VIMOLogger::LogError("Sound with name " + name + " not found!");
}

void S_LetterMain::CrateClick() {
    if (gameIsDead) return;
    sManager->CleanUp();
    sManager->Play(crateClickFXSoundclip);
}

void S_LetterMain::PlayOneShoot(bool good) {
    if (gameIsDead) return;
    sManager->CleanUp();
    sManager->Play(good ? crateGoodFXSoundclip : crateBadFXSoundclip);
    // Only a miss costs a life. With no lifeHud assigned, misses are heard but cannot end the
    // game.
    if (good || !lifeHud) return;
    if (lifeHud->decreaseLifes() <= 0) {
        engine::ConsoleLog::log("END GAME BAD!");
        end(0);
    }
}

void S_LetterMain::GameDone() {
    if (gameIsDead) return;
    end(1);
}

void S_LetterMain::end(int state) {
    // On a loss this runs inside the spawner's own event, and the spawner checks enabled() right
    // after it, so disabling it here prevents the next picture.
    if (spawner) spawner->setEnabled(false);
    sManager->StopAll();
    die(state);
}

void S_LetterMain::Relisten(engine::GameObject*, MouseEventType type) {
    // toListenSoundclip is null until the first word has been found, so earlier clicks do nothing.
    if (type != MouseEventType::CLICK || gameIsDead || !toListenSoundclip) return;
    sManager->CleanUp();
    // A click while the word is still playing does not start it again.
    if (!sManager->IsPlaying(toListenSoundclip)) sManager->Play(toListenSoundclip);
}

void S_LetterMain::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(relistenButton);
    map.remap(crateController);
    map.remap(spawner);
}
