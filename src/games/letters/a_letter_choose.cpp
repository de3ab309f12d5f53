/*
 * Turns the card events of letterSequence into sounds, stars and lost hearts. The sequence has
 * already judged a tap when it arrives here, so this controller only answers it. gameIsDead
 * silences taps and spoken words, while the sequence's end event leads straight to die.
 */
#include "src/games/letters/a_letter_choose.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "src/games/letters/a_letter_element.h"
#include "src/games/letters/a_letter_sequence.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"

using VimoUtils::Sound::SoundManager;

void A_LetterChoose::start() {
    // Checked first because the listeners below dereference it. They are hooked last, so _sManager
    // exists before an event can play anything.
    if (!letterSequence) throw VimoUtils::ArgumentNullException("letterSequence is not assigned!");
    _sManager =
        startGameSounds({{elementGoodClickClip, elementGoodSoundclip}, {elementBadClickClip, elementBadSoundclip}});
    soundCLips = _sManager->addSounds(clips);
    listen(letterSequence->OnGameEnd, [this] { LetterSequence_OnGameEnd(); });
    listen(letterSequence->OnShapeClick, [this](bool good, A_LetterElement* card) { GoodElementSelected(good, card); });
    listen(letterSequence->OnElementEnter, [this](std::string word) { OnElementMouseEnter(word); });
    listen(letterSequence->OnElementExit, [this] { OnElementMouseExit(); });
}

void A_LetterChoose::GoodElementSelected(bool matchDone, A_LetterElement* target) {
    if (gameIsDead) return;
    _sManager->Play(matchDone ? elementGoodSoundclip : elementBadSoundclip);
    if (matchDone) {
        if (bigStarFX && target) {
            // Each copy is placed before it is activated, so the stars don't start at the
            // template's position.
            engine::GameObject& stars = world().instantiate(*bigStarFX);
            stars.transform().setPosition(target->transform().position());
            stars.setActive(true);
        }
        return;
    }
    loseHeart(lifeHud.get());
}

void A_LetterChoose::OnElementMouseEnter(const std::string& songName) {
    if (gameIsDead) return;
    // The first clip named exactly like the card's word is played; a word without a clip stays
    // silent.
    for (const auto& clip : soundCLips)
        if (clip && clip->Name() == songName) {
            _sManager->Play(clip);
            return;
        }
}

void A_LetterChoose::OnElementMouseExit() {
    if (!gameIsDead) _sManager->StopAll();
}

void A_LetterChoose::LetterSequence_OnGameEnd() { die(1); }

void A_LetterChoose::remapReferences(const engine::ReferenceMap& map) {
    map.remap(bigStarFX);
    map.remap(lifeHud);
    map.remap(letterSequence);
}
