#pragma once
// One falling leaf: a look (every child tappable) and a letter, both object sequences. It drifts to a
// destination and dissolves there, unless the child taps it first; the spawner judges the tap.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"
#include "src/events/mouse_event_type.h"
#include "src/visual/object_sequence.h"

namespace engine {
class GameObject;
}
namespace VimoUtils::Visual {
class DissolveEffect;
}

class Leaf : public engine::Component {
public:
    void Initialize(int LetterIndex);
    // Falls to the destination over `moveDuration`, then reports the end of the fall and dissolves.
    void Move(engine::Vec3 destinationTransform);
    // One hop to the target, then `OnLeafJumpDone` and the dissolve.
    void Jump(engine::Vec3 jumpTarget);
    // Dissolves the shown letter and look; the first dissolve to end destroys the leaf.
    void KillMe();
    void OnLeafClick(engine::GameObject* target, VimoUtils::Events::MouseEventType type);
    void IncrementSortingOrder();

    int LetterIndex() const;
    // Still on its way down: neither tapped nor dissolving.
    bool falling() const { return !verified && !dying_; }

    void remapReferences(const engine::ReferenceMap& map) override;

    engine::Ref<VimoUtils::Visual::ObjectSequence> leafLetterSequence;  // editor-set; child 0: the lesson's letter
    engine::Ref<VimoUtils::Visual::ObjectSequence> leafSequence;        // editor-set
    float moveDuration = 6;
    engine::Ease moveType = engine::Ease::Linear;
    float jumpPower = 2;
    float jumpDuration = 0.8f;
    bool verified = false;

    engine::Event<Leaf*> OnLeafClickEvent;
    engine::Event<bool> OnLeafStateChanged;
    engine::Event<> OnLeafJumpDone;

protected:
    void start() override;

private:
    engine::Routine dissolve(VimoUtils::Visual::DissolveEffect* effect);

    bool dying_ = false;
};
