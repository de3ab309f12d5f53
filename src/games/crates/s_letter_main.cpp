/*
 * Turns events from the crates and the spawner into sounds, lost hearts and the end of the game.
 * start() fills the three effect clips before it subscribes, so a handler finds them registered.
 * From then on the listeners drive everything, and each handler does nothing once gameIsDead is
 * set. They share one sound manager, and the last spoken word is kept so that askAgain() can
 * repeat it.
 */
#include "src/games/crates/s_letter_main.h"

#include "src/common/logging/vimo_logger.h"
#include "src/games/crates/s_crate_controller.h"
#include "src/games/crates/s_element_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void S_LetterMain::start() {
    sManager = startGameSounds({{crateGoodFXClip, crateGoodFXSoundclip},
                                {crateBadFXClip, crateBadFXSoundclip},
                                {crateClickFXClip, crateClickFXSoundclip}});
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
    // The clip is found by name, so it must match the spawner's string exactly; the first match
    // wins and an empty clip is skipped.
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
    if (!good) loseHeart(lifeHud.get());
}

void S_LetterMain::GameDone() {
    if (gameIsDead) return;
    die(1);
}

void S_LetterMain::die(int state) {
    if (spawner) spawner->setEnabled(false);
    // StopAll comes before the base call, so it cannot cut off a sound which that call may start.
    sManager->StopAll();
    MainGameScript::die(state);
}

void S_LetterMain::askAgain() {
    // Before the first picture has been spoken there is no clip to repeat.
    if (gameIsDead || !toListenSoundclip) return;
    sManager->CleanUp();
    // A word still being spoken runs on instead of starting over.
    if (!sManager->IsPlaying(toListenSoundclip)) sManager->Play(toListenSoundclip);
}

void S_LetterMain::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(crateController);
    map.remap(spawner);
}
