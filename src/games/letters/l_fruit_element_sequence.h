#pragma once
// The falling picture of the letter sorting game: child 0 is its wrong look and child 1 its right
// look. It drops in from above and, once sorted, shrinks into the place it was given to.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/visual/object_sequence.h"

class L_FruitElementSequence : public VimoUtils::Visual::ObjectSequence {
public:
    static constexpr int WRONG_STATE = 0;
    static constexpr int RIGHT_STATE = 1;
    static constexpr float SORTED_SCALE = 0.15f;

    // Shows picture `chidlIndex` of the current look and drops in from (0, start_y).
    void InitElement(int chidlIndex);
    // Flies into `target`'s child 0 and is destroyed there; Kavo eats it when it is his.
    void MoveTo(engine::GameObject& target, bool isKavo);
    engine::Routine moveInRoutine();
    engine::Routine MoveElementToTargetRoutine(engine::Ref<engine::GameObject> target, bool isKavo);

    VimoUtils::Visual::ObjectSequence* GoodElementSequence() const { return elementChildSequences[0].get(); }
    VimoUtils::Visual::ObjectSequence* BadElementSequence() const { return elementChildSequences[1].get(); }
    // The picture sequence of the look shown.
    VimoUtils::Visual::ObjectSequence* ShownSequence() const;

    void remapReferences(const engine::ReferenceMap& map) override;

    // Element 0 the right pictures, element 1 the wrong ones (editor-set).
    std::array<engine::Ref<VimoUtils::Visual::ObjectSequence>, 2> elementChildSequences;
    float moveDuration = 0.5f;
    engine::Ease moveType = engine::Ease::Linear;
    float start_y = 0;
    float end_y = 0;
};
