#pragma once
// The crates game's controller: speaks each picture's word, plays the door, right and wrong sounds,
// counts misses on the hearts and ends the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/interface/game/product_main_game_script.h"

class S_CrateController;
class S_ElementSpawner;

class S_LetterMain : public Scripts::Interface::MainGameScript {
public:
    void CrateClick();
    void PlayOneShoot(bool good);
    void GameDone();
    void Spawner_OnSpawn(const std::string& name);
    // The question again, after the game's spoken task on relisten.
    void askAgain();

    // Nothing spawns or speaks once the game has ended.
    void die(int state) override;
    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;  // editor-set
    engine::Ref<S_CrateController> crateController;     // editor-set
    engine::Ref<S_ElementSpawner> spawner;              // editor-set
    std::vector<engine::AudioClip> elementsClips;       // one per picture, named like the picture
    engine::AudioClip crateClickFXClip, crateGoodFXClip, crateBadFXClip;

    std::shared_ptr<VimoUtils::Sound::SoundManager> sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> crateGoodFXSoundclip, crateBadFXSoundclip, crateClickFXSoundclip,
        toListenSoundclip;

protected:
    void start() override;
};
