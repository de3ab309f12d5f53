#pragma once
// The garden game's controller: a flower blinks, the child taps the watering can of the character
// the flower belongs to; the right can waters it, a wrong one costs a life. After a garden's flowers
// the camera moves to the next garden; after the last one the game is won.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/game/product_main_game_script.h"

class CanHolder;
class GardenFlower;

class FlowerMembership : public Scripts::Interface::MainGameScript {
public:
    static constexpr float kPanSeconds = 1;

    void SpawnGarden();
    void OnCanClick(CanHolder* target, VimoUtils::Events::MouseEventType type);
    void Can_OnWetComplete(CanHolder* can);
    // Some can is on its way, pouring or coming back.
    bool inTransition() const;
    bool canClick() const { return !inTransition(); }

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::GameUtil::LifeHUD> lifeHud;
    engine::AudioClip goodFXClip, badFXClip;
    std::vector<engine::Ref<CanHolder>> cans;        // editor-set
    engine::Ref<engine::GameObject> cam;             // editor-set: the camera's object
    std::vector<engine::Ref<GardenFlower>> gardens;  // editor-set, inactive
    int currentGardenIndex = 0;
    engine::Ref<GardenFlower> currentGarden;
    engine::Ref<CanHolder> lastTarget;

    std::shared_ptr<VimoUtils::Sound::SoundManager> sManager;
    std::shared_ptr<VimoUtils::Sound::SoundClip> goodFXSoundclip, badFXSoundclip;

protected:
    void start() override;

private:
    void takeLife();
};
