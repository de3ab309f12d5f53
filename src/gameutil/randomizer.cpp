/*
 * Turns a closed range and a rule into draws: a value is taken at random, taken again while the
 * rule blocks it, then handed to the rule so that it can shape later draws. Every constructor here
 * ends in the one that stores min, max and the rule unchecked.
 */
#include "src/gameutil/randomizer.h"

#include <utility>

#include "engine/core/console_log.h"
#include "engine/core/random.h"
#include "src/common/exceptions.h"

namespace VimoUtils::GameUtil {

using RandomizerRules::DefaultRandomRule;

Randomizer::Randomizer(int min, int max, bool autoReset)
    : Randomizer(min, max, std::make_shared<DefaultRandomRule>(min, max), autoReset) {}

Randomizer::Randomizer(const NumberRange& minMax, bool autoReset) : Randomizer(minMax.min(), minMax.max(), autoReset) {}

Randomizer::Randomizer(const NumberRange& minMax, Rule rules, bool autoReset)
    : Randomizer(minMax.min(), minMax.max(), std::move(rules), autoReset) {}

Randomizer::Randomizer(int min, int max, Rule rules, bool autoReset)
    : randomRule(std::move(rules)), autoReset(autoReset), min(min), max(max) {}

int Randomizer::getRandom(bool doNotUseRules) {
    if (doNotUseRules) return drawInRange();
    return getRandom(*randomRule);
}

int Randomizer::getRandom(IRandomizerRule<int>& rule) {
    // This has to come before the draw: once a rule blocks every value, the loop below could not
    // end.
    if (!randomRule->hasNumbersLeft()) {
        if (!autoReset) throw InvalidOperationException("No more numbers left, should use randomRule.Reset maybe?");
        randomRule->Reset();
        engine::ConsoleLog::log("No more numbers left, auto reseting!");
    }
    int v = drawInRange();
    // A range of one value has nothing else to offer; drawing again would never end.
    if (min != max)
        while (rule.IsBlocked(v)) v = drawInRange();
    rule.addBlock(v);
    return v;
}

// The upper bound of the engine call is exclusive, so max + 1 keeps max drawable: 0 and 2 give 0,
// 1 or 2.
int Randomizer::drawInRange() const { return engine::Random::range(min, max + 1); }

}  // namespace VimoUtils::GameUtil
