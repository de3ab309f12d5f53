#pragma once
// The fairy game's controller: plays the good and bad sounds of the taps, counts mistakes on the
// hearts, and ends the game won once the last good card is in and its sounds have finished.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

class FairySort;

class FairyMain : public Scripts::Interface::MainGameScript {
public:
    void ShapeClicked(bool goodClick);
    void OnGameDone();
    engine::Routine waitForSoundCompletion();
    bool isAnySoundPlaying() const;

    void die(int state) override;
    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::Ref<FairySort> fairySortController;
    // Editor-set.
    engine::AudioClip _elementGoodClick;
    engine::AudioClip _elementBadClick;
    engine::AudioClip _elementPickupClip;

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementGoodSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementBadSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementPickupSoundclip;

protected:
    void start() override;
};
