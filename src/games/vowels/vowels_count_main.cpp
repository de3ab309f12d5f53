/*
 * Links the spawner's events to the voice, the sounds, the hearts and the end. Each spawn event
 * looks up the clip named like the asked element and speaks it, wand clicks are answered with a
 * sound and perhaps a lost heart, and the done event ends the game after a pause.
 */
#include "src/games/vowels/vowels_count_main.h"

#include "engine/core/console_log.h"
#include "src/common/exceptions.h"
#include "src/games/vowels/vowels_spawner.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"
#include "src/visual/object_sequence.h"

namespace {
using VimoUtils::Sound::SoundManager;

constexpr double kWonDelaySeconds = 2;
}  // namespace

void VowelsCountMain::start() {
    MainGameScript::start();
    if (!vowelsSpanwer) throw VimoUtils::ArgumentNullException("vowelsSpanwer is not assigned!");
    _sManager = startGameSounds({{elementGoodClip, elementGoodSoundclip}, {elementBadClip, elementBadSoundclip}});
    listen(vowelsSpanwer->OnGameDone, [this] { GameDoneEvent(); });
    listen(vowelsSpanwer->OnWandClickEvent, [this](bool good, std::string name) { WandClick(good, name); });
    listen(vowelsSpanwer->OnSpanwEvent, [this] { VowelsSpanwer_OnSpanwEvent(); });
    // Spawning comes last, so the listeners and the sound manager are ready for the first spawn
    // event.
    vowelsSpanwer->Spawn();
}

void VowelsCountMain::VowelsSpanwer_OnSpanwEvent() {
    // The first clip with the asked name wins. If none matches, nothing is spoken and
    // toListenSoundClip keeps its value.
    for (const engine::AudioClip& clip : clips)
        if (!clip.empty() && clip.name() == vowelsSpanwer->currentAskedElement) {
            toListenSoundClip = _sManager->addSound(clip, SoundManager::VOICE);
            _sManager->Play(toListenSoundClip);
            return;
        }
}

void VowelsCountMain::WandClick(bool good, const std::string&) {
    if (gameIsDead) return;
    _sManager->Play(good ? elementGoodSoundclip : elementBadSoundclip);
    if (!good) loseHeart(lifeHud.get());
}

void VowelsCountMain::GameDoneEvent() {
    if (elfSequence) elfSequence->setCurrentChildIndex(1);
    startRoutine(ExecuteAsync());
}

engine::Routine VowelsCountMain::ExecuteAsync() {
    // The pause leaves the elf's changed picture on screen for two seconds before the end.
    co_await engine::Seconds{kWonDelaySeconds};
    engine::ConsoleLog::log("Done!");
    die(1);
}

void VowelsCountMain::askAgain() {
    if (gameIsDead) return;
    // Stays silent before the first question has been found, and does not restart one that is
    // still being spoken.
    if (toListenSoundClip && !_sManager->IsPlaying(toListenSoundClip)) _sManager->Play(toListenSoundClip);
}

void VowelsCountMain::remapReferences(const engine::ReferenceMap& map) {
    map.remap(lifeHud);
    map.remap(elfSequence);
    map.remap(vowelsSpanwer);
}
