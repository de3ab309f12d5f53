/*
 * Opens and closes a crate's door on taps and picks its letter by index. OnCrateClick goes through
 * OpenDoor or CloseDoor, which set isOpen and leave the turn to moveDoor, and then reports the new
 * state.
 */
#include "src/games/crates/s_crate.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "src/events/pointer_subscription.h"
#include "src/visual/object_sequence.h"

using VimoUtils::Events::MouseEventType;

void S_Crate::start() {
    VimoUtils::Events::listenToPointer(
        *this, &gameObject(), [this](engine::GameObject* target, MouseEventType type) { OnCrateClick(target, type); });
}

void S_Crate::OnCrateClick(engine::GameObject*, MouseEventType type) {
    // Taps are ignored until setInteractable(true), since _interactable starts false.
    if (type != MouseEventType::CLICK || !_interactable) return;
    if (isOpen) CloseDoor();
    else
        OpenDoor();
    OnCrateClickAction.raise(this, isOpen);
}

void S_Crate::OpenDoor() {
    // Changes before the door has finished turning, so listeners get the state it is heading for.
    isOpen = true;
    moveDoor(_rotation);
}

void S_Crate::CloseDoor() {
    isOpen = false;
    moveDoor(0);
}

void S_Crate::moveDoor(float toDegrees) {
    if (!_atachedDoor) return;
    engine::GameObject& door = *_atachedDoor;
    // A quick second tap would otherwise leave two turns pulling at the door.
    engine::tweens::kill(door);
    engine::tweens::rotateZ(door, toDegrees, _duration).setEase(openType);
}

std::string S_Crate::CrateLetter() const {
    // Index 0 gives "m" and 4 gives "s"; kNoLetter and 5 give an empty string.
    if (_letterIndex < 0 || _letterIndex >= static_cast<int>(CrateLettersArray.size())) return {};
    return CrateLettersArray[static_cast<std::size_t>(_letterIndex)];
}

void S_Crate::setCrateLetterIndex(int index) {
    _letterIndex = index;
    if (atachedSequence) atachedSequence->setCurrentChildIndex(index);
}

void S_Crate::remapReferences(const engine::ReferenceMap& map) {
    map.remap(_atachedDoor);
    map.remap(atachedSequence);
}
