#pragma once
// The hiding mouse game's controller: moves the camera from scene to scene, asks each scene's
// question once the moving sound has played, plays the good and refusal sounds, counts mistakes on
// the hearts and wins after the last scene.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/interface/game/product_main_game_script.h"

class MouseLevel;

class MouseLevelController : public Scripts::Interface::MainGameScript {
public:
    static constexpr float CAMERA_DEPTH = -10;

    // One scene change: to the scene after `levelIndex`, or the won end after the last.
    engine::Routine executeMoveAsync();
    void ElementClick(bool good);
    void LevelDone();
    // The question again, after the game's spoken task on relisten.
    void askAgain();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    std::vector<engine::AudioClip> badClips;  // the refusals
    engine::AudioClip goodClip;
    engine::AudioClip elementBadClip;  // not used
    engine::AudioClip _mouseClip;      // moving to the next scene
    engine::Ref<engine::GameObject> _cam;
    std::vector<engine::Ref<MouseLevel>> mouseLevels;
    float moveDuration = 0.5f;
    engine::Ease moveType = engine::Ease::InExpo;
    int levelIndex = -1;  // the first scene played is the one after it
    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elemntMouseSoundclip, goodSoundClip, askedSoundClip;
    std::vector<std::shared_ptr<VimoUtils::Sound::SoundClip>> badSoundclips;

protected:
    void start() override;
};
