/*
 * Deals letters to the crates for one picture and reacts to their taps. LayoutCrates drops the
 * previous subscriptions, picks a slot for the required letter and one for the picture's letter,
 * fills the rest from the other letters, then subscribes to each crate and closes its door. The
 * crate and token pairs kept from this let UnsubscribeCrates undo it.
 */
#include "src/games/crates/s_crate_controller.h"

#include "src/games/crates/s_crate.h"
#include "src/gameutil/randomizer.h"

using VimoUtils::GameUtil::Randomizer;

void S_CrateController::LayoutCrates(int pictureLetterIndex) {
    UnsubscribeCrates();
    Randomizer requiredCrate(_crates, false);
    const int a = requiredCrate.getRandom(false);
    Randomizer pictureCrate(_crates, false);
    pictureCrate.randomRule->addBlock(a);
    // When the picture's letter is the required one, b equals a and one crate serves both. With
    // index 4 for both, only 4 is blocked below, so the other four crates share letters 0 to 3.
    // Otherwise blocking a keeps the two slots apart.
    const int b = pictureLetterIndex != _requiredLetterIndex ? pictureCrate.getRandom(false) : a;

    Randomizer otherLetters(S_Crate::CrateLettersArray, false);
    otherLetters.randomRule->addBlock(_requiredLetterIndex);
    otherLetters.randomRule->addBlock(pictureLetterIndex);
    for (int i = 0; i < static_cast<int>(_crates.size()); ++i) {
        S_Crate* crate = _crates[static_cast<std::size_t>(i)].get();
        if (!crate) continue;
        if (i == a) crate->setCrateLetterIndex(_requiredLetterIndex);
        else if (i == b)
            crate->setCrateLetterIndex(pictureLetterIndex);
        else
            crate->setCrateLetterIndex(otherLetters.getRandom(false));
        crate->setInteractable(true);
        crate->setCrateIndex(i);
        crateTokens_.emplace_back(crate, crate->OnCrateClickAction.add(lifeGuard(), [this](S_Crate* tapped, bool open) {
            CrateClick(tapped, open);
        }));
        crate->CloseDoor();
    }
    OnElementSpawn.raise();
}

void S_CrateController::CrateClick(S_Crate* crate, bool) {
    OnCrateClickEvent.raise();
    for (auto& other : _crates)
        if (other && other.get() != crate && other->isOpen) other->CloseDoor();
}

void S_CrateController::UnsubscribeCrates() {
    for (auto& [crate, token] : crateTokens_)
        if (crate) crate->OnCrateClickAction.remove(token);
    crateTokens_.clear();
}

void S_CrateController::remapReferences(const engine::ReferenceMap& map) {
    for (auto& crate : _crates) map.remap(crate);
    for (auto& subscribed : crateTokens_) map.remap(subscribed.first);
}
