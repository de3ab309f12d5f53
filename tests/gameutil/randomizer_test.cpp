/*
 * Draws from integer ranges through a Randomizer whose rule object decides which values are
 * barred, and checks the values, the rule's bookkeeping and the log. DefaultRandomRule works like
 * a deck: a drawn value stays out until a reset. SemiRandom bars just the last value, and 0 at the
 * start. The random source is shared by the whole engine, so a test seeds or scripts it before
 * drawing. The rule sits behind a shared pointer, which lets tests bar values by hand and lets two
 * randomizers use one rule.
 */
#include "src/gameutil/randomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "src/gameutil/default_random_rule.h"
#include "src/gameutil/semi_random.h"
#include "tests/common/expect_message.h"
#include "tests/gameutil/random_source_fixture.h"

namespace {

using engine::LogKind;
using VimoUtils::InvalidOperationException;
using VimoUtils::GameUtil::NumberRange;
using VimoUtils::GameUtil::Randomizer;
using VimoUtils::GameUtil::RandomizerRules::DefaultRandomRule;
using VimoUtils::GameUtil::RandomizerRules::SemiRandom;

const std::string kAutoReset = "No more numbers left, auto reseting!";
const std::string kExhausted = "No more numbers left, should use randomRule.Reset maybe?";

class RandomizerTest : public gameutiltest::RandomSourceFixture {
protected:
    // Passing false makes each draw obey the rule, so a call also changes what later draws may
    // return.
    static std::vector<int> draw(Randomizer& r, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(r.getRandom(false));
        return out;
    }
    static bool isPermutationOf0To3(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v == std::vector<int>{0, 1, 2, 3};
    }
};

// The array matters just for its size: four elements give the indexes 0 to 3. The reset happens on
// the draw after the deck runs out, not on the one that empties it. That is why the count equals
// the cycle number: 0 after draw 4, 1 after draw 8, 2 after draw 12.
TEST_F(RandomizerTest, AutoResetDealsEveryCycleAsAPermutationAndLogsEachReset) {
    const std::array<std::string, 4> pictures{"a", "b", "c", "d"};
    for (std::uint64_t s : {1u, 7u, 42u, 2024u}) {
        seed(s);
        // The capture lasts for the whole test, so without clearing, the second seed would start
        // with the two resets of the first.
        log.clear();
        Randomizer r(pictures, true);
        for (int cycle = 0; cycle < 3; ++cycle) {
            EXPECT_TRUE(isPermutationOf0To3(draw(r, 4))) << "seed " << s << " cycle " << cycle;
            EXPECT_EQ(log.count(LogKind::Log, kAutoReset), cycle) << "seed " << s;
        }
    }
}

TEST_F(RandomizerTest, WithoutAutoResetAnExhaustedRuleFailsUntilResetByHand) {
    seed(3);
    std::vector<int> items(4);
    Randomizer r(items, false);
    EXPECT_TRUE(isPermutationOf0To3(draw(r, 4)));
    expectThrowsWithMessage<InvalidOperationException>([&] { r.getRandom(false); }, kExhausted);
    // A refused draw leaves the count at 0 instead of pushing it below.
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 0);
    EXPECT_FALSE(log.has(LogKind::Log, kAutoReset));

    r.randomRule->Reset();
    EXPECT_TRUE(isPermutationOf0To3(draw(r, 4)));
}

TEST_F(RandomizerTest, AValueBarredByHandIsDrawnAgainAndShortensTheCycle) {
    // The source offers the barred 2 twice; each time the randomizer has to draw again.
    script({2, 0, 2, 3, 1});
    Randomizer r(0, 3, false);
    r.randomRule->addBlock(2);
    // Offers and outcomes: 2 refused, 0 taken, 2 refused, 3 taken, 1 taken. Three drawn values and
    // one barred by hand use up all four, so the next draw throws.
    EXPECT_EQ(draw(r, 3), (std::vector<int>{0, 3, 1}));
    expectThrowsWithMessage<InvalidOperationException>([&] { r.getRandom(false); }, kExhausted);
}

TEST_F(RandomizerTest, DefaultRuleBookkeeping) {
    DefaultRandomRule rule(0, 3);
    // A new rule already reports 0 as its last block although nothing is blocked yet.
    EXPECT_EQ(rule.getLastBlock(), 0);
    rule.addBlock(1);
    rule.addBlock(3);
    rule.addBlock(1);  // already blocked: neither the count nor the last block moves
    EXPECT_EQ(rule.getNumbersLeft(), 2);
    EXPECT_EQ(rule.getLastBlock(), 3);
    EXPECT_EQ(rule.Asked(), (std::vector<int>{1, 3}));

    rule.removeBlock(1);
    rule.removeBlock(2);  // not blocked: nothing given back
    EXPECT_EQ(rule.getNumbersLeft(), 3);
    EXPECT_FALSE(rule.IsBlocked(1));

    rule.addBlock(9);  // outside the range, still uses up a value
    EXPECT_EQ(rule.getNumbersLeft(), 2);
    rule.Reset();
    EXPECT_EQ(rule.getNumbersLeft(), 4);
    EXPECT_TRUE(rule.Asked().empty());
    // Reset empties the blocked values and restores the count, but the last block survives, even a
    // 9 that lies outside 0 to 3.
    EXPECT_EQ(rule.getLastBlock(), 9);
}

TEST_F(RandomizerTest, SemiRandomNeverDrawsZeroFirstAndNeverRepeatsInARow) {
    for (std::uint64_t s : {1u, 5u, 99u}) {
        // Offered 0 first, a fresh rule refuses it.
        script({0, 0});
        // Both scripted answers are 0 and both are refused, so the value comes from the fixed seed
        // that follows the script.
        Randomizer first = Randomizer::CreateRandomizer<SemiRandom>(0, 3, false);
        EXPECT_NE(first.getRandom(false), 0);

        seed(s);
        Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(std::vector<int>(4), false);
        int previous = r.getRandom(false);
        EXPECT_NE(previous, 0) << "seed " << s;
        std::set<int> seen{previous};
        for (int i = 0; i < 200; ++i) {
            int v = r.getRandom(false);
            ASSERT_NE(v, previous) << "seed " << s << " draw " << i;
            seen.insert(v);
            previous = v;
        }
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    }
    // Barring a single value cannot use up a range of four, so 201 draws pass without a reset.
    EXPECT_FALSE(log.has(LogKind::Log, kAutoReset));
}

TEST_F(RandomizerTest, SemiRandomOverTwoValuesAlternates) {
    seed(11);
    Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(NumberRange(1, 2), false);
    std::vector<int> v = draw(r, 20);
    // With 1 and 2 as the sole values, 3 minus the previous one is the other: 3 - 1 = 2 and 3 - 2
    // = 1. The initial bar on 0 excludes nothing here.
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_EQ(v[i], 3 - v[i - 1]) << "draw " << i;
    EXPECT_EQ(r.randomRule->getLastBlock(), v.back());
}

TEST_F(RandomizerTest, SemiRandomResetAndRemoveBlockUnbarEverything) {
    SemiRandom rule(2, 5);
    EXPECT_TRUE(rule.IsBlocked(0));
    rule.addBlock(3);
    EXPECT_TRUE(rule.IsBlocked(3));
    // The argument does not matter to this rule: naming 4, which was not blocked, still lifts the
    // bar on 3. The last block stays 3, so being blocked is kept apart from it.
    rule.removeBlock(4);
    EXPECT_FALSE(rule.IsBlocked(3));
    EXPECT_FALSE(rule.IsBlocked(0));
    EXPECT_EQ(rule.getLastBlock(), 3);
    EXPECT_TRUE(rule.hasNumbersLeft());
    // The rule does not count its range of four values; it answers with the largest int.
    EXPECT_EQ(rule.getNumbersLeft(), 2147483647);
}

TEST_F(RandomizerTest, IgnoringTheRulesLeavesEveryBlockAlone) {
    script({2, 2, 0});
    Randomizer r(0, 3, false);
    // With all four values blocked, a draw that obeyed the rule would have nothing to return.
    for (int v : {0, 1, 2, 3}) r.randomRule->addBlock(v);
    r.randomRule->addBlock(0);  // last block stays 3
    EXPECT_EQ(r.getRandom(true), 2);
    EXPECT_EQ(r.getRandom(true), 2);
    EXPECT_EQ(r.getRandom(true), 0);
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 0);
    // Had the ignored draws been entered in the rule, the last block would now be 0 or 2.
    EXPECT_EQ(r.randomRule->getLastBlock(), 3);
    EXPECT_FALSE(log.has(LogKind::Log, kAutoReset));
}

TEST_F(RandomizerTest, SingleValueRangesKeepGivingThatValue) {
    seed(4);
    Randomizer deck(7, 7, true);
    Randomizer semi = Randomizer::CreateRandomizer<SemiRandom>(7, 7, false);
    // The range comes from the indexes, so one element means 0 to 0 and the draw gives 0, not 42.
    // It also shows that the starting bar on 0 gives way when there is no other value.
    Randomizer semiZero = Randomizer::CreateRandomizer<SemiRandom>(std::vector<int>{42}, false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(deck.getRandom(false), 7);
        EXPECT_EQ(semi.getRandom(false), 7);
        EXPECT_EQ(semiZero.getRandom(false), 0);
    }
    // One value makes a cycle of one draw, so draws 2 to 5 each need a reset first.
    EXPECT_EQ(log.count(LogKind::Log, kAutoReset), 4);
}

TEST_F(RandomizerTest, EveryConstructorTakesItsRange) {
    const int cArray[3] = {};
    // The rule's own range of 0 to 9 differs from those of the randomizers using it; their Min and
    // Max have to come from the constructor arguments.
    auto shared = std::make_shared<SemiRandom>(0, 9);
    struct Case {
        const char* name;
        Randomizer r;
        int min, max;
    };
    Case cases[] = {
        {"vector", Randomizer(std::vector<int>(5), true), 0, 4},
        {"list", Randomizer(std::list<std::string>(2), true), 0, 1},
        {"c array", Randomizer(cArray, true), 0, 2},
        {"min max", Randomizer(-2, 6, true), -2, 6},
        {"number range", Randomizer(NumberRange(3, 12), true), 3, 12},
        {"array with rule", Randomizer(std::array<int, 6>{}, shared, true), 0, 5},
        {"list with rule", Randomizer(std::list<int>(3), shared, true), 0, 2},
        {"range with rule", Randomizer(NumberRange(4, 8, "n"), shared, true), 4, 8},
        {"min max with rule", Randomizer(1, 9, shared, true), 1, 9},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.r.Min(), c.min) << c.name;
        EXPECT_EQ(c.r.Max(), c.max) << c.name;
        EXPECT_TRUE(c.r.autoReset) << c.name;
        // A randomizer built without a rule owns a DefaultRandomRule sized to its range, such as 9
        // values for -2 to 6. The others must hold the very object passed in.
        auto* own = dynamic_cast<DefaultRandomRule*>(c.r.randomRule.get());
        if (own) EXPECT_EQ(own->getNumbersLeft(), c.max - c.min + 1) << c.name;
        else
            EXPECT_EQ(c.r.randomRule, shared) << c.name;
    }
}

TEST_F(RandomizerTest, ARuleSharedByTwoRandomizersBarsForBoth) {
    script({1, 1, 0});
    auto rule = std::make_shared<SemiRandom>(0, 1);
    Randomizer a(0, 1, rule, false), b(0, 1, rule, false);
    EXPECT_EQ(a.getRandom(false), 1);
    // The second scripted 1 is refused because a's draw barred it in the shared rule, so b moves
    // on to 0. With separate rules b would return 1.
    EXPECT_EQ(b.getRandom(false), 0);
}

}  // namespace
