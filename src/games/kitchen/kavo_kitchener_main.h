#pragma once
// The kitchen game's controller: the order voices and tap sounds, the hearts shared by product and
// hand taps, relisten, and the end of the game.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/common/multi_dimensional_array.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/visual/object_sequence.h"

class KavoKitchener_LevelGenerator;

using MultidimensionalAudioClipArray = VimoUtils::Common::MultiDimensionalArray<engine::AudioClip>;

class KavoKitchenerMain : public Scripts::Interface::MainGameScript {
public:
    // Order clips named with this prefix are spoken by the first child, the others by the second.
    static constexpr const char* kFirstChildPrefix = "SB";

    void LaunchSound(int typeIndex, int setIndex);
    void OnProductClick(bool good);
    void OnMatchDone();
    void OnGameFinish();
    // The question again, after the game's spoken task on relisten.
    void askAgain();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::Visual::ObjectSequence> kids;           // editor-set
    std::array<MultidimensionalAudioClipArray, 2> clips;           // editor-set: pizza orders, pancake orders
    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;             // editor-set
    engine::AudioClip elementBadClip, elementGoodClip;             // editor-set
    engine::Ref<KavoKitchener_LevelGenerator> kk__levelGenerator;  // editor-set

    std::shared_ptr<VimoUtils::Sound::SoundManager> _sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> elementGoodSoundclip, elementBadSoundclip;
    std::vector<std::shared_ptr<VimoUtils::Sound::SoundClip>> pizzaSoundclips, pancakeSoundclips;
    std::shared_ptr<VimoUtils::Sound::SoundClip> toListenSoundclip;

protected:
    void awake() override;
};
