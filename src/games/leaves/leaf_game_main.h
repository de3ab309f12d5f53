#pragma once
// The falling leaves game's controller: the right and wrong sounds, the hearts, and the end once ten
// right leaves are in the basket or the lives run out.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

class LeafSpawner;

class LeafGameMain : public Scripts::Interface::MainGameScript {
public:
    void OnGoodClick(bool good);
    void LeafGameDone();
    void LeafTakeLife();
    engine::Routine waitForSoundCompletion();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::AudioClip _elementClickClip;   // wrong leaf
    engine::AudioClip _elementPickupClip;  // right leaf
    engine::Ref<LeafSpawner> leafSpawner;  // editor-set, required

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementClickSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementPickupSoundclip;

protected:
    void start() override;

private:
    bool ending_ = false;
};
