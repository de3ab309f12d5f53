/*
 * Filters a crate's pointer events and hands accepted taps to the controller through
 * OnCrateClickDelegate. The controller sets isDisabled after a wrong tap and clears it on every
 * crate after a right one.
 */
#include "src/games/jars/clickable_crate.h"

#include "src/games/jars/jar_fruit_manager.h"
#include "src/games/jars/jar_sequence.h"
#include "src/visual/sequence_mouse_event.h"

using VimoUtils::Events::MouseEventType;

void ClickableCrate::awake() {
    ObjectSequence::awake();
    auto& pointer = gameObject().getOrAddComponent<VimoUtils::Events::SequenceMouseEvent>();
    listen(pointer.MouseEvent,
           [this](VimoUtils::Visual::ObjectSequence* target, MouseEventType type) { OnCrateClick(target, type); });
}

bool ClickableCrate::Interactable() const {
    const JarFruitManager* manager = JarFruitManager::Instance();
    // Without a controller there are no jars to wait for.
    if (!manager) return true;
    for (const auto& jar : manager->jarSequences)
        if (jar && jar->inTransition) return false;
    return true;
}

void ClickableCrate::OnCrateClick(VimoUtils::Visual::ObjectSequence*, MouseEventType type) {
    if (type != MouseEventType::CLICK || !Interactable() || isDisabled) return;
    OnCrateClickDelegate.raise(this);
}
