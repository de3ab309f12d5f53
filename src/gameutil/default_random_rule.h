#pragma once
// No value comes twice until every value of the range has come once, like dealing a shuffled deck.
#include <vector>

#include "src/gameutil/i_randomizer_rule.h"

namespace VimoUtils::GameUtil::RandomizerRules {

class DefaultRandomRule : public IRandomizerRule<int> {
public:
    DefaultRandomRule(int min, int max);

    bool IsBlocked(int arg) const override;
    // A value already blocked changes nothing. No range test: barring an outside value still uses up
    // one of the values left.
    void addBlock(int arg) override;
    void removeBlock(int arg) override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return nrLeft > 0; }
    int getNumbersLeft() const override { return nrLeft; }
    // Keeps lastBlock.
    void Reset() override;

    // Blocked since the last reset, in the order added.
    const std::vector<int>& Asked() const { return asked; }

private:
    std::vector<int> asked;
    int nrLeft;
    int initialNrLeft;
    int lastBlock = 0;
};

}  // namespace VimoUtils::GameUtil::RandomizerRules
