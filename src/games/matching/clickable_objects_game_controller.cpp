/*
 * Connects the card manager's two events to the sounds, the hearts and the end of the game.
 * start() registers the sounds first and then listens; after that each judged tap arrives in
 * ShapeClicked, and the done event starts a routine that holds back the end while sounds are
 * playing.
 */
#include "src/games/matching/clickable_objects_game_controller.h"

#include "src/games/matching/clickable_object_gameplay_manager.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void ClickableObjectsGameController::start() {
    MainGameScript::start();
    _sManager = startGameSounds({{_elementApearClip, elementApearSoundclip},
                                 {_elementGoodClickClip, elementGoodSoundclip},
                                 {_elementPickupClip, elementPickupSoundclip},
                                 {_elementBadClickClip, elementBadSoudClip}});
    // Listening comes after _sManager is set, because ShapeClicked plays through it without a null
    // check.
    if (!clickableManager) return;
    listen(clickableManager->ShapeClickEvent, [this](bool good) { ShapeClicked(good); });
    listen(clickableManager->OnGameDone, [this] { Die(); });
}

void ClickableObjectsGameController::ShapeClicked(bool goodClick) {
    if (gameIsDead) return;
    _sManager->Play(goodClick ? elementGoodSoundclip : elementBadSoudClip);
    if (goodClick) return;
    // The cards still on the screen take no more taps.
    if (loseHeart(lifeHud.get()) && clickableManager) clickableManager->StopCards();
}

void ClickableObjectsGameController::Die() { startRoutine(waitForSoundCompletion()); }

engine::Routine ClickableObjectsGameController::waitForSoundCompletion() {
    while (true) {
        // Waiting for the end of the frame before the first look lets a sound started elsewhere in
        // the same frame count as playing.
        co_await engine::EndOfFrame{};
        if (!isAnySoundPlaying()) break;
    }
    die(1);
}

bool ClickableObjectsGameController::isAnySoundPlaying() const {
    // A missing sound manager counts as silence, so the end is not held up. The refusal sound is
    // not among those waited for.
    return _sManager && (_sManager->IsPlaying(elementPickupSoundclip) || _sManager->IsPlaying(elementGoodSoundclip) ||
                         _sManager->IsPlaying(elementApearSoundclip));
}

void ClickableObjectsGameController::remapReferences(const engine::ReferenceMap& map) {
    MainGameScript::remapReferences(map);
    map.remap(lifeHud);
    map.remap(clickableManager);
}
