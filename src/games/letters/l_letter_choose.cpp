/*
 * Links the spawner's events to sounds, hearts and the end of the game. A new picture's word is
 * played and kept in toListenSoundclip, so askAgain can repeat it until a right answer clears it.
 * The game ends after enough right answers or when the spawner reports that no pictures are left.
 */
#include "src/games/letters/l_letter_choose.h"

#include "src/common/exceptions.h"
#include "src/games/letters/l_letter_sequence_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void L_LetterChoose::awake() {
    if (!_letterSpawner) throw VimoUtils::ArgumentNullException("_letterSpawner is not assigned!");
    _sManager = startGameSounds({{elementGoodClip, elementGoodSoundclip}, {elementBadClip, elementBadSoundclip}});
    soundClips = _sManager->addSounds(clips, SoundManager::VOICE);
    listen(_letterSpawner->OnTargetClick, [this](bool good) { PlayOnClick(good); });
    listen(_letterSpawner->OnSpawn, [this](std::string name) { LaunchSound(name); });
    listen(_letterSpawner->OnNoMoreElements, [this] { NoMoreElements(); });
}

void L_LetterChoose::LaunchSound(const std::string& name) {
    for (const engine::AudioClip& clip : clips)
        if (!clip.empty() && clip.name() == name) {
            toListenSoundclip = _sManager->addSound(clip, SoundManager::VOICE);
            _sManager->Play(toListenSoundclip);
            return;
        }
}

void L_LetterChoose::PlayOnClick(bool good) {
    if (gameIsDead) return;
    _sManager->Play(good ? elementGoodSoundclip : elementBadSoundclip);
    if (good) {
        toListenSoundclip.reset();
        ++asked;
    } else {
        loseHeart(lifeHud.get());
    }
    if (asked >= toAsk) {
        // With toAsk at 5, the fifth right tap gets here. The flag is cleared while the tap is
        // still being handled, before ElementFoundRoutine reads it, so no further picture drops
        // in.
        _letterSpawner->spawn = false;
        die(1);
    }
}

void L_LetterChoose::askAgain() {
    // Stays silent while the word is still playing.
    if (toListenSoundclip && !_sManager->IsPlaying(toListenSoundclip)) _sManager->Play(toListenSoundclip);
}

void L_LetterChoose::NoMoreElements() { die(1); }

void L_LetterChoose::remapReferences(const engine::ReferenceMap& map) {
    map.remap(lifeHud);
    map.remap(_letterSpawner);
}
