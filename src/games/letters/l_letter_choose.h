#pragma once
// The letter sorting game's controller: speaks each picture's word as it drops in (relisten says it
// again), plays the good and bad sounds, counts mistakes on the hearts and ends the game after
// `toAsk` right answers.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/interface/game/product_main_game_script.h"

class L_LetterSequenceSpawner;

class L_LetterChoose : public Scripts::Interface::MainGameScript {
public:
    void LaunchSound(const std::string& name);
    void PlayOnClick(bool good);
    // The question again, after the game's spoken task on relisten.
    void askAgain();
    void NoMoreElements();

    void remapReferences(const engine::ReferenceMap& map) override;

    std::vector<engine::AudioClip> clips;  // the spoken words, named as the pictures
    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::AudioClip elementGoodClip;
    engine::AudioClip elementBadClip;
    engine::Ref<L_LetterSequenceSpawner> _letterSpawner;
    int toAsk = 0;  // editor-set, at most the spawner's 14
    int asked = 0;

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementGoodSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementBadSoundclip;
    std::vector<std::shared_ptr<VimoUtils::Sound::SoundClip>> soundClips;
    std::shared_ptr<VimoUtils::Sound::SoundClip> toListenSoundclip;

protected:
    // On creation, before the spawner brings the first picture.
    void awake() override;
};
