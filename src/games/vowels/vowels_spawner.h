#pragma once
// Brings the vowel game's pictures one at a time, raises the wands when a picture is in place and
// judges the wand the child taps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/gameutil/randomizer.h"

class VowelsElement;
class VowelsWandEventListener;

class VowelsSpawner : public engine::Component {
public:
    // A copy of the template slides in with a picture not shown before in this game.
    void Spawn();
    void OnWandClick(VowelsWandEventListener* wand);
    void ElementReached();
    void ElementDestroyed();
    // Every wand back down; the current picture dissolves.
    void ResetAll();

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VowelsElement> vowelsElementTemplate;
    std::vector<engine::Ref<VowelsWandEventListener>> wands;
    float ELEMENT_SPAWN_Y = 0;
    float ELEMENT_SCREEN_Y = 0;
    float ELEMENT_SPAWN_X = 0;
    int toAsk = 5;
    int asked = 0;
    bool gameIsDead = false;
    engine::Ref<VowelsElement> vowelsElement;
    std::shared_ptr<VimoUtils::GameUtil::Randomizer> vowelsElementRandomizer;
    std::string currentAskedElement;

    engine::Event<> OnGameDone;
    engine::Event<bool, std::string> OnWandClickEvent;
    engine::Event<> OnSpanwEvent;

protected:
    void start() override;
};
