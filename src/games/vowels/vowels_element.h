#pragma once
// One picture of the vowel game: an object sequence whose children are the candidate pictures, each
// named by its word. It slides into place, counts the vowels of its word and dissolves when answered.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/visual/object_sequence.h"

namespace VimoUtils::Visual {
class DissolveEffect;
}

class VowelsElement : public VimoUtils::Visual::ObjectSequence {
public:
    // Counts the vowels of the current picture, then slides to `position`.
    void Move(engine::Vec3 position);
    // The lower-case letters a, e, i, o and u of the current child's name; nothing else counts.
    int CountVowels();
    // Dissolves the active pictures; the last one to finish destroys the element.
    void ExecuteDestroy();
    engine::Routine DoFXIntegration(int side, VimoUtils::Visual::DissolveEffect* desintegrationFx, bool isLastItem);

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<engine::GameObject> particle;
    float elementMoveDuration = 1;
    engine::Ease moveType = engine::Ease::Linear;
    int VowelsCount = 0;

    engine::Event<> OnElementReachedPosition;
    engine::Event<> OnElementDestroyed;
};
