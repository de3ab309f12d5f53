/*
 * Plays named animations on the head and offers the latest awakened head to other code through
 * Instance().
 */
#include "src/games/letters/a_letter_head_manager.h"

#include "engine/physics/animator.h"
#include "src/games/letters/a_letter_sequence.h"

void A_LetterHeadManager::awake() { instance = this; }

void A_LetterHeadManager::start() { DoAnimation(A_LetterSequence::HEAD_IDLE); }

void A_LetterHeadManager::onDestroy() {
    // A newer head may have taken the slot, and then it stays.
    if (instance == this) instance = nullptr;
}

void A_LetterHeadManager::DoAnimation(std::string_view name) {
    if (headAnimation) headAnimation->play(name);
}

void A_LetterHeadManager::remapReferences(const engine::ReferenceMap& map) { map.remap(headAnimation); }
