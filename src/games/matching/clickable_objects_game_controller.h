#pragma once
// The picture matching game's controller: the sounds, the hearts, and the end once the last picture
// was found and its sounds have played out.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

class ClickableObjectGameplayManager;

class ClickableObjectsGameController : public Scripts::Interface::MainGameScript {
public:
    void ShapeClicked(bool goodClick);
    void Die();
    engine::Routine waitForSoundCompletion();
    bool isAnySoundPlaying() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::Ref<ClickableObjectGameplayManager> clickableManager;
    engine::AudioClip _elementApearClip, _elementGoodClickClip, _elementBadClickClip, _elementPickupClip;
    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    // The appear and pickup sounds are registered but never played.
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementApearSoundclip, elementGoodSoundclip, elementPickupSoundclip,
        elementBadSoudClip;

protected:
    void start() override;
};
