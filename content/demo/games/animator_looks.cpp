/*
 * Turns the animator's state into a look index on each update and switches the object sequence
 * only when that index changes.
 */
#include "content/demo/games/animator_looks.h"

#include "engine/physics/animator.h"
#include "src/visual/object_sequence.h"

namespace demo::games {

void AnimatorLooks::update() {
    if (!animator || !looks) return;
    int look = restingLook;
    // If several listed states match, the last one wins.
    if (!animator->isStateFinished())
        for (const auto& [state, stateLook] : stateLooks)
            if (animator->isInState(state)) look = stateLook;
    // shown_ starts at -1, so even look 0 is applied on the first update.
    if (look == shown_) return;
    shown_ = look;
    looks->setCurrentChildIndex(look);
}

void AnimatorLooks::remapReferences(const engine::ReferenceMap& map) {
    map.remap(animator);
    map.remap(looks);
}

}  // namespace demo::games
