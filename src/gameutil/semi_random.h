#pragma once
// Only the value drawn last is barred, so the same value never comes twice in a row. It never runs out.
//
// Until the first addBlock, removeBlock or Reset the barred value is 0 (not "nothing"), so a fresh rule
// over a range holding 0 never gives 0 first.
#include <limits>

#include "src/gameutil/i_randomizer_rule.h"

namespace VimoUtils::GameUtil::RandomizerRules {

class SemiRandom : public IRandomizerRule<int> {
public:
    // max is not used.
    SemiRandom(int min, int max);

    bool IsBlocked(int arg) const override { return arg == asked; }
    void addBlock(int arg) override;
    // Both unbar whatever is barred, whatever the argument.
    void removeBlock(int arg) override;
    void Reset() override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return true; }
    int getNumbersLeft() const override { return std::numeric_limits<int>::max(); }

private:
    int asked = 0;  // min - 1: nothing barred
    int min;
    int lastBlock = 0;
};

}  // namespace VimoUtils::GameUtil::RandomizerRules
