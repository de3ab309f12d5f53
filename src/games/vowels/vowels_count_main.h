#pragma once
// The vowel game's controller: speaks each picture's word, plays the good and bad sounds, counts
// mistakes on the hearts and ends the game when the pictures or the lives run out.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

namespace VimoUtils::Visual {
class ObjectSequence;
}
class VowelsSpawner;

class VowelsCountMain : public Scripts::Interface::MainGameScript {
public:
    // Plays the current word again unless it is still playing.
    // The question again, after the game's spoken task on relisten.
    void askAgain();
    void WandClick(bool good, const std::string& elementName);
    void GameDoneEvent();
    void VowelsSpanwer_OnSpanwEvent();
    engine::Routine ExecuteAsync();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    std::vector<engine::AudioClip> clips;  // one per picture, named as the picture
    engine::AudioClip elementGoodClip;
    engine::AudioClip elementBadClip;
    engine::Ref<VimoUtils::Visual::ObjectSequence> elfSequence;
    engine::Ref<VowelsSpawner> vowelsSpanwer;

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementGoodSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementBadSoundclip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> toListenSoundClip;

protected:
    void start() override;
};
