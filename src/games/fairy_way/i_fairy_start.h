#pragma once
// The fairy way's controller: puts the fairy on one of the two first points, plays the right and
// wrong sounds, counts wrong signposts on the hearts and ends the game at the last point.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/interface/game/product_main_game_script.h"

class I_ConnectionPoint;
class I_Fairy;

class I_FairyStart : public Scripts::Interface::MainGameScript {
public:
    static constexpr float kFirstMoveSeconds = 0.5f;

    void PlaySoundOnArrowClick(bool good);
    void PlaySoundOnFairyReachedPoint(bool last);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;  // editor-set
    engine::AudioClip goodFXClip, badFXClip;            // editor-set
    engine::Ref<I_Fairy> _fairy;                        // editor-set
    std::array<engine::Ref<I_ConnectionPoint>, 2> _firstConnectionPoints;
    std::vector<engine::Ref<I_ConnectionPoint>> _allConnectionPoints;
    bool testMode = false;
    int pointIndex = 0;  // the first point in testMode

    std::shared_ptr<VimoUtils::Sound::SoundManager> sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> goodFXSoundclip, badFXSoundclip;

protected:
    void start() override;

private:
    engine::Routine dieAfterGoodSound();
};
