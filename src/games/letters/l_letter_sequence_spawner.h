#pragma once
// The rules of the letter sorting game: one picture at a time drops in; the child gives it to Kavo
// (words with the lesson's letter) or to the other place (words without). A right place takes the
// picture and the next one comes; a wrong place is closed for this picture.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/events/mouse_event_type.h"
#include "src/gameutil/randomizer.h"

class L_FruitElementSequence;

class L_LetterSequenceSpawner : public engine::Component {
public:
    static constexpr int WRONG_PLACE = 0;
    static constexpr int KAVO_PLACE = 1;
    static constexpr int ORDER_LENGTH = 14;
    static constexpr int ORDER_RIGHT = 9;

    // 14 entries, 9 right (1) and 5 wrong (0), in a random order.
    static std::vector<int> LoadGoodSequence();
    void Spawn();
    void OnClickableElementClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    engine::Routine ElementFoundRoutine(engine::Ref<engine::GameObject> target, bool isKavo);
    // 1 when the picture shown has the letter, 0 when not; -1 without a picture.
    int CurrentOrder() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    bool spawn = true;
    // Index 0 the place for words without the letter, 1 Kavo; each child 0 marks where pictures go.
    std::array<engine::Ref<engine::GameObject>, 2> clickableElements;
    engine::Ref<L_FruitElementSequence> letterElementTemplate;  // editor-set
    std::vector<int> SequenceOrderList;
    std::optional<VimoUtils::GameUtil::Randomizer> goodElementRandomizer;
    std::optional<VimoUtils::GameUtil::Randomizer> badElementRandomizer;
    int stepIndex = 0;
    engine::Ref<L_FruitElementSequence> letterElement;
    bool gameIsDead = false;

    engine::Event<std::string> OnSpawn;
    engine::Event<bool> OnTargetClick;
    engine::Event<> OnNoMoreElements;

protected:
    void start() override;

private:
    void setPlacesEnabled(bool enabled);
};
