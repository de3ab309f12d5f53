#pragma once
// Draws integers from a closed range under a pluggable rule: uniform over the whole range, drawing again
// while the rule blocks the value. Most games pass the array or list they index, giving 0 .. size - 1.
// The engine's shared random source is used as it is; nothing here seeds it.
#include <iterator>
#include <memory>
#include <ranges>

#include "src/gameutil/default_random_rule.h"
#include "src/gameutil/i_randomizer_rule.h"
#include "src/gameutil/number_range.h"

namespace VimoUtils::GameUtil {

// An array or list whose length gives the range; its elements are never touched.
template <class C>
concept Countable = std::ranges::sized_range<const C&>;

class Randomizer {
public:
    using Rule = std::shared_ptr<IRandomizerRule<int>>;

    // Without a rule a DefaultRandomRule over the same range is made.
    template <Countable C>
    Randomizer(const C& items, bool autoReset) : Randomizer(0, lastIndex(items), autoReset) {}
    Randomizer(int min, int max, bool autoReset);
    Randomizer(const NumberRange& minMax, bool autoReset);
    template <Countable C>
    Randomizer(const C& items, Rule rules, bool autoReset)
        : Randomizer(0, lastIndex(items), std::move(rules), autoReset) {}
    Randomizer(const NumberRange& minMax, Rule rules, bool autoReset);
    Randomizer(int min, int max, Rule rules, bool autoReset);

    // A randomizer with a new T(min, max) as its rule.
    template <class T>
    static Randomizer CreateRandomizer(const NumberRange& minMax, bool autoReset) {
        return CreateRandomizer<T>(minMax.min(), minMax.max(), autoReset);
    }
    template <class T>
    static Randomizer CreateRandomizer(int min, int max, bool autoReset) {
        return Randomizer(min, max, std::make_shared<T>(min, max), autoReset);
    }
    template <class T, Countable C>
    static Randomizer CreateRandomizer(const C& items, bool autoReset) {
        return CreateRandomizer<T>(0, lastIndex(items), autoReset);
    }

    // True: any value of the range, the rule neither asked nor changed. False: getRandom(*randomRule).
    int getRandom(bool doNotUseRules);
    // Draws under `rule`; when the own rule has run out it is reset (autoReset, with a log line) or the
    // draw throws InvalidOperationException.
    int getRandom(IRandomizerRule<int>& rule);

    int Min() const { return min; }
    int Max() const { return max; }

    Rule randomRule;
    bool autoReset;

private:
    template <Countable C>
    static int lastIndex(const C& items) {
        return static_cast<int>(std::ranges::size(items)) - 1;
    }
    int drawInRange() const;

    int min;
    int max;
};

}  // namespace VimoUtils::GameUtil
