/*
 * Lets a riding picture enter an open crate that shows its letter. The trigger callbacks keep the
 * list of walls being touched; a new contact and each update during the ride test walls through
 * takingCrate, and a match goes to goInto. That ends the ride, moves the picture into the crate
 * and raises targetReached once the move completes.
 */
#include "src/games/crates/s_element.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "src/games/crates/s_crate.h"
#include "src/games/crates/s_elements_group.h"
#include "src/games/crates/s_letter.h"

S_ElementsGroup* S_Element::CurrentGroup() const {
    engine::GameObject* group = CurrentChild();
    return group ? group->getComponent<S_ElementsGroup>() : nullptr;
}

S_Letter* S_Element::CurrentLetter() const {
    S_ElementsGroup* group = CurrentGroup();
    engine::GameObject* picture = group ? group->CurrentChild() : nullptr;
    return picture ? picture->getComponent<S_Letter>() : nullptr;
}

S_Crate* S_Element::takingCrate(engine::Collider2D& wall) const {
    if (!wall.gameObject().compareTag("wall")) return nullptr;
    engine::Transform* parent = wall.transform().parent();
    S_Crate* candidate = parent ? parent->gameObject().getComponent<S_Crate>() : nullptr;
    const S_Letter* letter = CurrentLetter();
    if (!candidate || !letter || !candidate->isOpen || !candidate->Interactable()) return nullptr;
    return candidate->CrateLetter() == letter->AtachedLetter() ? candidate : nullptr;
}

void S_Element::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("wall")) return;
    // Recorded before the state is checked, so a contact made outside the ride is still tested by
    // update once the ride starts.
    touchedWalls_.emplace_back(&other);
    if (State != kRiding) return;
    if (S_Crate* taking = takingCrate(other)) goInto(*taking);
}

void S_Element::onTriggerExit2D(engine::Collider2D& other) {
    std::erase_if(touchedWalls_, [&other](const auto& wall) { return !wall || wall.get() == &other; });
}

// A door opened while the picture is already at the crate counts as well: it still touches it.
void S_Element::update() {
    ObjectSequence::update();
    if (State != kRiding) return;
    for (const auto& wall : touchedWalls_)
        if (wall)
            if (S_Crate* taking = takingCrate(*wall)) {
                goInto(*taking);
                return;
            }
}

void S_Element::goInto(S_Crate& taking) {
    // Leaving kRiding stops further walls from being tested, and the path's completion callback
    // checks the same state, so a picture taken here is not also reported as a miss.
    State = kArrived;
    taking.setInteractable(false);
    crate.reset(&taking);
    // The ride has to be killed before the move starts: otherwise both would drive the position,
    // and killing afterwards would end the new move too.
    engine::tweens::kill(gameObject());
    engine::tweens::move(gameObject(), taking.transform().position(), kIntoCrateSeconds)
        .setOnComplete([self = engine::Ref<S_Element>(this)] {
            if (self) self->targetReached.raise(self->crate.get(), true);
        });
}

void S_Element::remapReferences(const engine::ReferenceMap& map) {
    ObjectSequence::remapReferences(map);
    map.remap(crate);
    for (auto& wall : touchedWalls_) map.remap(wall);
}
