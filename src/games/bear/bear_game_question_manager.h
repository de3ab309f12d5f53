#pragma once
// The places game's controller: shows the sets one after another, speaks their questions, plays the
// good and bad sounds, counts mistakes on the hearts and ends the game after `toAsk` + 1 sets or
// when the lives run out.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

namespace VimoUtils::GameUtil {
class LifeHUD;
class Randomizer;
}  // namespace VimoUtils::GameUtil
namespace VimoUtils::Visual {
class ObjectSequence;
}
class SetDefinition;

class BearGameQuestionManager : public Scripts::Interface::MainGameScript {
public:
    engine::Routine SetUp();
    engine::Routine PutQuestion();
    // Says the question of the place asked now again, unless it is still being said.
    void askAgain();
    void LaunchSound(int index);
    void ShapeClickEvent(bool goodShape);
    void SetCompleted();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::AudioClip _elementGoodClickClip;
    engine::AudioClip _elementBadClickClip;
    engine::Ref<VimoUtils::Visual::ObjectSequence> setsSequences;  // saved components: the sets
    int toAsk = 2;                                                 // sets after the first
    int asked = 0;
    engine::Ref<SetDefinition> setDefinition;
    std::shared_ptr<VimoUtils::GameUtil::Randomizer> setRandomizer;
    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementGoodClickSoundClip;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementBadClickSoundclip;
    std::vector<std::shared_ptr<VimoUtils::Sound::SoundClip>> soundClips;  // the current set's questions

protected:
    void start() override;

private:
    std::shared_ptr<VimoUtils::Sound::SoundClip> question(int index) const;
};
