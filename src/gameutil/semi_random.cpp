/*
 * Bars one value at a time by overwriting asked; Reset sets it just below the range, where it bars
 * nothing, and keeps lastBlock.
 */
#include "src/gameutil/semi_random.h"

namespace VimoUtils::GameUtil::RandomizerRules {

SemiRandom::SemiRandom(int min, int /*max*/) : min(min) {}

void SemiRandom::addBlock(int arg) {
    asked = arg;
    lastBlock = arg;
}

void SemiRandom::removeBlock(int /*arg*/) { Reset(); }

void SemiRandom::Reset() { asked = min - 1; }

}  // namespace VimoUtils::GameUtil::RandomizerRules
