#pragma once
// The letter choice game's controller: speaks a card's word under the finger, plays the good and bad
// sounds, rewards a right card with stars, counts wrong cards on the hearts and ends the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/interface/game/product_main_game_script.h"

class A_LetterElement;
class A_LetterSequence;

class A_LetterChoose : public Scripts::Interface::MainGameScript {
public:
    void GoodElementSelected(bool matchDone, A_LetterElement* target);
    void OnElementMouseEnter(const std::string& songName);
    void OnElementMouseExit();
    void LetterSequence_OnGameEnd();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> bigStarFX;  // template, copied at every right card
    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    std::vector<engine::AudioClip> clips;  // the spoken words, named as the pictures
    engine::AudioClip elementGoodClickClip;
    engine::AudioClip elementBadClickClip;
    engine::Ref<A_LetterSequence> letterSequence;

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementGoodSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementBadSoundclip;
    std::vector<std::shared_ptr<VimoUtils::Sound::SoundClip>> soundCLips;

protected:
    void start() override;
};
