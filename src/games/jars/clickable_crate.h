#pragma once
// One crate of the fruit pattern game: an object sequence over the same fruit kinds as the jars. A tap
// is passed on only while no jar is in transition and the crate is not disabled.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/tween/easing.h"
#include "src/events/mouse_event_type.h"
#include "src/visual/object_sequence.h"

class ClickableCrate : public VimoUtils::Visual::ObjectSequence {
public:
    int CrateFruitIndex() const { return static_cast<int>(CurrentChildIndex()); }
    // True while no jar is in transition.
    bool Interactable() const;
    void setInteractable(bool) {}

    // Handler of the crate's sequence pointer events.
    void OnCrateClick(VimoUtils::Visual::ObjectSequence* target, VimoUtils::Events::MouseEventType type);

    engine::Event<ClickableCrate*> OnCrateClickDelegate;
    bool isDisabled = false;

    // A jump the content once had in mind; nothing reads these.
    bool isBlocked = false;
    float jumpValue = 0;
    float jumpPower = 0;
    float duration = 0;
    engine::Ease jumpType = engine::Ease::Linear;
    int jumpTween = -1;

protected:
    void awake() override;
};
