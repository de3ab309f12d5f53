/*
 * Keeps the drawn values in a list and counts down those left, so that nrLeft always equals
 * initialNrLeft minus the length of `asked`.
 */
#include "src/gameutil/default_random_rule.h"

#include <algorithm>

namespace VimoUtils::GameUtil::RandomizerRules {

// Both ends belong to the range: 1 to 5 gives 5 values.
DefaultRandomRule::DefaultRandomRule(int min, int max) : nrLeft(max - min + 1), initialNrLeft(max - min + 1) {}

bool DefaultRandomRule::IsBlocked(int arg) const { return std::find(asked.begin(), asked.end(), arg) != asked.end(); }

void DefaultRandomRule::addBlock(int arg) {
    // Counting a duplicate would lower nrLeft without lengthening the list.
    if (IsBlocked(arg)) return;
    asked.push_back(arg);
    lastBlock = arg;
    --nrLeft;
}

void DefaultRandomRule::removeBlock(int arg) {
    auto it = std::find(asked.begin(), asked.end(), arg);
    if (it == asked.end()) return;
    asked.erase(it);
    ++nrLeft;
}

void DefaultRandomRule::Reset() {
    asked = {};
    nrLeft = initialNrLeft;
}

}  // namespace VimoUtils::GameUtil::RandomizerRules
