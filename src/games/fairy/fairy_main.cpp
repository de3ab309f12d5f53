/*
 * Connects the card rules in FairySort to sounds, hearts and the end of the game. Each tap arrives
 * as ShapeClickEvent, while OnGameDoneEvent starts a routine that holds back the win until the
 * sounds are over.
 */
#include "src/games/fairy/fairy_main.h"

#include "src/common/exceptions.h"
#include "src/games/fairy/fairy_sort.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void FairyMain::start() {
    MainGameScript::start();
    // Without the sort controller no event could ever arrive, so start stops here, before any
    // sound is registered.
    if (!fairySortController) throw VimoUtils::ArgumentNullException("fairySortController is not assigned!");
    _sManager = startGameSounds({{_elementGoodClick, elementGoodSoundclip},
                                 {_elementPickupClip, elementPickupSoundclip},
                                 {_elementBadClick, elementBadSoundclip}});
    listen(fairySortController->OnGameDoneEvent, [this] { OnGameDone(); });
    listen(fairySortController->ShapeClickEvent, [this](bool good) { ShapeClicked(good); });
}

void FairyMain::ShapeClicked(bool goodClick) {
    if (gameIsDead) return;
    _sManager->Play(goodClick ? elementGoodSoundclip : elementBadSoundclip);
    if (!goodClick) loseHeart(lifeHud.get());
}

void FairyMain::OnGameDone() { startRoutine(waitForSoundCompletion()); }

engine::Routine FairyMain::waitForSoundCompletion() {
    while (!gameIsDead) {
        // Waiting before the first check lets a sound that starts later in the frame of the event
        // still count.
        co_await engine::EndOfFrame{};
        if (!isAnySoundPlaying()) {
            // The game may have been lost during the wait; it must not then be won as well.
            if (!gameIsDead) die(1);
            co_return;
        }
    }
}

bool FairyMain::isAnySoundPlaying() const {
    // The bad sound is left out, so it does not delay the win.
    return _sManager && (_sManager->IsPlaying(elementPickupSoundclip) || _sManager->IsPlaying(elementGoodSoundclip));
}

void FairyMain::die(int state) {
    // The cards stay where they are, but no tap is taken once the game is over.
    if (fairySortController) fairySortController->StopTaps();
    MainGameScript::die(state);
}

void FairyMain::remapReferences(const engine::ReferenceMap& map) {
    map.remap(lifeHud);
    map.remap(fairySortController);
}
