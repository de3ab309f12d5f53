/*
 * Turns the animator's state into a child index of the looks sequence on every update, and touches
 * the sequence only when that index changes.
 */
#include "content/demo/games/fairy/fairy_mood.h"

#include "engine/physics/animator.h"
#include "src/games/fairy/fairy_sort.h"
#include "src/visual/object_sequence.h"

namespace demo::games {

void FairyMood::update() {
    if (!animator || !looks) return;
    int look = kCalmLook;
    // A finished state counts as calm, even if the animator still sits in it.
    if (!animator->isStateFinished()) {
        if (animator->isInState(FairySort::GOOD_STATE)) look = kHappyLook;
        else if (animator->isInState(FairySort::BAD_STATE))
            look = kSadLook;
    }
    if (look == shown_) return;
    shown_ = look;
    looks->setCurrentChildIndex(look);
}

void FairyMood::remapReferences(const engine::ReferenceMap& map) {
    map.remap(animator);
    map.remap(looks);
}

}  // namespace demo::games
