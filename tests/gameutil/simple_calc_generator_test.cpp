/*
 * Generates random calculations from ranges and carry rules set as plain fields on a component,
 * and checks what comes out. Configure validates the fields and builds the list of operations;
 * until it has succeeded once, GenerateCalc logs an error and returns nothing. After that,
 * GenerateCalc tries until a calculation fits the ranges, the carry rules and the remembered
 * texts, or gives up with an error and an empty result. Tests therefore set fields, configure,
 * then draw. The static GenerateCloseNumbers stands apart: it needs no generator and reports bad
 * arguments by throwing.
 */
#include "src/gameutil/simple_calc_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "src/common/exceptions.h"
#include "tests/gameutil/random_source_fixture.h"

namespace {

using engine::LogKind;
using VimoUtils::GameUtil::NumberRange;
using VimoUtils::MathUtil::MathOperation;
using VimoUtils::MathUtil::SimpleCalc;
using VimoUtils::MathUtil::SimpleCalcGenerator;

class SimpleCalcGeneratorTest : public gameutiltest::RandomSourceFixture {
protected:
    // A fixed seed makes the statistical checks below, such as the number of swapped terms, come
    // out the same on each run.
    void SetUp() override { seed(42); }

    // A generator of additions with terms in [1-9] and results in [1-18].
    SimpleCalcGenerator& generator() {
        // Each call adds a new object to the world, so a test can hold several generators with
        // different settings at once.
        auto& g = world.createObject("Generator").addComponent<SimpleCalcGenerator>();
        g.firstTermRange = NumberRange(1, 9);
        g.secondTermRange = NumberRange(1, 9);
        g.resultRange = NumberRange(1, 18);
        return g;
    }

    // Stops at the first empty result, so a vector shorter than count means the generator gave up.
    // Callers that loop over the result have to check its size, or an empty draw would pass
    // unnoticed.
    std::vector<SimpleCalc> draw(SimpleCalcGenerator& g, int count, bool remember = false) {
        std::vector<SimpleCalc> out;
        for (int i = 0; i < count; ++i) {
            auto calc = g.GenerateCalc(remember);
            if (!calc) break;
            out.push_back(*calc);
        }
        return out;
    }

    static bool carries(const SimpleCalc& c) {
        std::vector<bool> spots;
        return c.HasTrecere(spots);
    }

    // Holds the objects behind the references that generator() returns, so it has to last as long
    // as the test uses them.
    engine::World world;
};

// The setup is applied to a generator that would otherwise configure without error, so the
// expected message can be traced to the fields it changes.
struct ConfigCase {
    const char* name;
    std::function<void(SimpleCalcGenerator&)> setup;
    const char* error;
};

// Some rows break more than one rule on purpose. "Special without can" also leaves mustHaveTrecere
// false, which a later check refuses, so getting the earlier message pins the order. In "params
// too short" the 2 is the digit count of 18, the largest allowed result.
TEST_F(SimpleCalcGeneratorTest, ConfigureChecksTheSettingsInOrder) {
    const std::vector<ConfigCase> cases = {
        {"no operation", [](auto& g) { g.useAddition = false; },
         "Invalid configuration, no operations where selected!"},
        {"must without can",
         [](auto& g) {
             g.canHaveTrecere = false;
             g.mustHaveTrecere = true;
         },
         "Invalid configuration, mustHaveTrecere means canHaveTrecere must be true."},
        {"special without can",
         [](auto& g) {
             g.canHaveTrecere = false;
             g.specialTrecereCheck = true;
         },
         "Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is true."},
        {"params without special", [](auto& g) { g.specialTrecereCheckParams = {true}; },
         "Invalid configuration, specialTrecereCheck must be true if specialTrecereCheckParams is defined."},
        {"special without must", [](auto& g) { g.specialTrecereCheck = true; },
         "Invalid configuration, witch specialTrecereCheck mustHaveTrecere must be true."},
        {"params too short",
         [](auto& g) {
             g.specialTrecereCheck = g.mustHaveTrecere = true;
             g.specialTrecereCheckParams = {true};
         },
         "Invalid configuration, specialTrecereCheckParams length must match the maximum number of digits of a "
         "possible result. (1!=2)"},
        {"all false",
         [](auto& g) {
             g.specialTrecereCheck = g.mustHaveTrecere = true;
             g.specialTrecereCheckParams = {false, false};
         },
         "Invalid configuration: At least one element in specialTrecereCheckParams must be true!"},
    };
    for (const auto& c : cases) {
        // The check for a single line below counts the whole capture, so the messages of the
        // previous case have to go first.
        log.clear();
        auto& g = generator();
        c.setup(g);
        g.Configure();
        EXPECT_FALSE(g.configured()) << c.name;
        EXPECT_EQ(log.count(LogKind::Error, c.error), 1) << c.name;
        EXPECT_EQ(log.lines().size(), 1u) << c.name;  // stops at the first failure
        EXPECT_FALSE(g.GenerateCalc(false)) << c.name;
        EXPECT_TRUE(log.has(LogKind::Error, "Must call Configure before generating any calculations!")) << c.name;
    }
}

TEST_F(SimpleCalcGeneratorTest, ConfigureListsTheOperationsAndWarnsAboutUncheckedOnes) {
    auto& g = generator();
    g.useDivision = true;
    g.useSubstraction = true;
    g.Configure();
    ASSERT_TRUE(g.configured());
    // The list has a fixed order: subtraction comes before division although division was switched
    // on first.
    EXPECT_EQ(g.operations(), (std::vector<MathOperation>{MathOperation::ADDITION, MathOperation::SUBTRACTION,
                                                          MathOperation::DIVISION}));
    EXPECT_TRUE(log.has(LogKind::Warning, "Trecere check will not be performed for division and/or multiplication."));

    // A failing second Configure leaves the first one in force.
    g.useAddition = g.useSubstraction = g.useDivision = false;
    g.Configure();
    EXPECT_TRUE(g.configured());
}

TEST_F(SimpleCalcGeneratorTest, DrawnCalculationsKeepToTheRangesAndTheCarryRules) {
    auto& must = generator();
    // Two terms of 1 to 9 carry exactly when their sum reaches 10, so this range and the demand
    // for a carry can be met together.
    must.resultRange = NumberRange(10, 18);
    must.mustHaveTrecere = true;
    must.Configure();
    auto& never = generator();
    never.canHaveTrecere = false;
    never.useSubstraction = true;
    never.Configure();

    std::set<std::string> seen;
    for (const SimpleCalc& c : draw(must, 60)) {
        EXPECT_EQ(c.operation, MathOperation::ADDITION);
        EXPECT_GE(c.getResult(), 10);
        EXPECT_LE(c.getResult(), 18);
        EXPECT_TRUE(carries(c)) << c.ToString();
        seen.insert(c.ToString());
    }
    // Also guards the loop above, which would pass without checking anything if the generator had
    // given up at once.
    EXPECT_GT(seen.size(), 10u);
    const auto plain = draw(never, 60);
    ASSERT_EQ(plain.size(), 60u);
    bool sawSubtraction = false;
    for (const SimpleCalc& c : plain) {
        EXPECT_FALSE(carries(c)) << c.ToString();
        EXPECT_GE(c.getResult(), 1);
        sawSubtraction = sawSubtraction || c.operation == MathOperation::SUBTRACTION;
    }
    EXPECT_TRUE(sawSubtraction);
}

TEST_F(SimpleCalcGeneratorTest, TheSpecialCheckDemandsTheExactCarryPattern) {
    auto& g = generator();
    // The largest sum is 60 + 39 = 99, so results keep to two digits and match the two parameters.
    g.firstTermRange = NumberRange(1, 60);
    g.secondTermRange = NumberRange(1, 39);
    g.resultRange = NumberRange(1, 99);
    g.mustHaveTrecere = g.specialTrecereCheck = true;
    // Columns run from the highest to the units: the units must carry and the tens must not. 38+25
    // fits, as 8 + 5 = 13 carries while 3 + 2 + 1 = 6 does not.
    g.specialTrecereCheckParams = {false, true};
    g.Configure();
    ASSERT_TRUE(g.configured());
    const auto calcs = draw(g, 80);
    ASSERT_EQ(calcs.size(), 80u);
    for (const SimpleCalc& c : calcs) {
        std::vector<bool> spots;
        c.HasTrecere(spots);
        // HasTrecere returns one entry per digit of the longer term, so 7+5 gives {true} and is
        // padded in front to {false, true}. The terms have at most two digits here; with three the
        // unsigned subtraction would wrap round.
        spots.insert(spots.begin(), 2 - spots.size(), false);
        EXPECT_EQ(spots, (std::vector<bool>{false, true})) << c.ToString();
    }
}

TEST_F(SimpleCalcGeneratorTest, MoreColumnsThanParametersIsAnInternalFailure) {
    auto& g = generator();
    g.firstTermRange = NumberRange(150, 190);
    g.resultRange = NumberRange(0, 250);
    g.mustHaveTrecere = g.specialTrecereCheck = true;
    // Three entries are needed to get through Configure, because the largest result, 250, has
    // three digits.
    g.specialTrecereCheckParams = {false, true, false};
    g.Configure();
    ASSERT_TRUE(g.configured());
    g.specialTrecereCheckParams = {false, true};  // changed after Configure: fewer than the terms' digits
    // A first term from 150 to 190 fills three columns, but two parameters are left. Configure is
    // not run again, so the mismatch comes to light during the draw, which ends with an error and
    // no result.
    EXPECT_FALSE(g.GenerateCalc(false));
    EXPECT_TRUE(log.has(LogKind::Error, "Somethign went wrong, did trecere check for 3 but only 2 are defined"));
}

TEST_F(SimpleCalcGeneratorTest, RememberedCalculationsDoNotComeBackInEitherOrder) {
    auto& g = generator();
    g.firstTermRange = NumberRange(1, 4);
    g.secondTermRange = NumberRange(1, 4);
    g.resultRange = NumberRange(0, 8);
    g.useSubstraction = true;
    g.Configure();
    g.generated = {"3+4=7", "4+3=7", "9-4=5"};
    // Asks for more than the settings can yield, so the draw runs until nothing new is found. The
    // 19 below is thus the full stock, and the error logged at the end is expected.
    const auto calcs = draw(g, 40, true);
    std::set<std::string> printed;
    for (const SimpleCalc& c : calcs) {
        EXPECT_NE(c.ToString(), "3+4=7");
        EXPECT_NE(c.ToString(), "4+3=7");
        EXPECT_TRUE(printed.insert(c.ToString()).second) << "twice: " << c.ToString();
        // Doubles are left out because 2+2=4 reads the same when swapped and was inserted just
        // above. Subtractions are left out because swapping 2-1=1 prints 1-2=1, which no real
        // calculation produces.
        if (c.operation == MathOperation::ADDITION && c.FirstTerm() != c.SecondTerm()) {
            EXPECT_EQ(printed.count(c.ToString(true)), 0u) << c.ToString();
        }
    }
    // Additions: the four doubles and one order of each other pair but 3 and 4 (5); subtractions with a
    // result >= 0: 10.
    EXPECT_EQ(calcs.size(), 19u);
    EXPECT_TRUE(log.has(LogKind::Error, "MAX_GEN_ITTERATIONS reached, invalid config?"));
    // Subtractions are remembered in their own order only.
    EXPECT_NE(std::find(g.generated.begin(), g.generated.end(), "2-1=1"), g.generated.end());
    EXPECT_EQ(std::find(g.generated.begin(), g.generated.end(), "1-2=1"), g.generated.end());
}

TEST_F(SimpleCalcGeneratorTest, ImpossibleConstraintsEndEveryDrawAfterTheAttempts) {
    auto& g = generator();
    // Terms of at most 9 reach 18, so no sum gets to 30. Configure does not look for this.
    g.resultRange = NumberRange(30, 40);
    g.Configure();
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(g.GenerateCalc(false));
    // Giving up does not undo the configuration: the second call tries afresh and logs its own
    // error.
    EXPECT_EQ(log.count(LogKind::Error, "MAX_GEN_ITTERATIONS reached, invalid config?"), 2);
}

TEST_F(SimpleCalcGeneratorTest, TermsAndMultiplicationOrder) {
    auto& g = generator();
    g.useAddition = false;
    g.useMultiplication = true;
    g.firstTermRange = NumberRange(0, 2);
    g.secondTermRange.nrMin = g.secondTermRange.nrMax = 7;  // a single value is used without drawing
    g.resultRange = NumberRange(0, 100);
    g.Configure();
    const auto calcs = draw(g, 40);
    ASSERT_EQ(calcs.size(), 40u);
    // A fresh draw bars 0, and the same first term never comes twice in a row.
    EXPECT_NE(std::min(calcs[0].FirstTerm(), calcs[0].SecondTerm()), 0);
    int swapped = 0;
    for (std::size_t i = 0; i < calcs.size(); ++i) {
        // The drawn term stays within 0 to 2, so a 7 in first place can come from swapping alone.
        const bool inverted = calcs[i].FirstTerm() == 7;
        swapped += inverted;
        const int term = inverted ? calcs[i].SecondTerm() : calcs[i].FirstTerm();
        if (i > 0) {
            const SimpleCalc& p = calcs[i - 1];
            // The previous pair is put back in its drawn order before comparing. Otherwise 1*7
            // followed by 7*1 would pass as two different terms.
            EXPECT_NE(term, p.FirstTerm() == 7 ? p.SecondTerm() : p.FirstTerm());
        }
    }
    // Both orders have to turn up often: from 6 to 34 swaps in 40 calculations are accepted.
    EXPECT_GT(swapped, 5);
    EXPECT_LT(swapped, 35);

    // Read at each draw, so the change works without another Configure.
    g.multiplicationCanInvertTerms = false;
    for (const SimpleCalc& c : draw(g, 20)) EXPECT_EQ(c.SecondTerm(), 7);
}

TEST_F(SimpleCalcGeneratorTest, CloseNumbersAreDistinctNearAndNeverTheNumber) {
    for (int round = 0; round < 50; ++round) {
        const auto numbers = SimpleCalcGenerator::GenerateCloseNumbers(5, 0, 10, 3);
        ASSERT_EQ(numbers.size(), 3u);
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u);
        for (int n : numbers) {
            EXPECT_NE(n, 5);
            // The count also sets the distance: three numbers around 5 come from 5 - 3 = 2 to 5 +
            // 3 = 8, although the range allows 0 to 10.
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 8);
        }
    }
    // At an end of the range only one side is left, and it holds exactly count numbers.
    auto low = SimpleCalcGenerator::GenerateCloseNumbers(0, NumberRange(0, 3), 3);
    // The order of the returned numbers is not part of what is checked, so they are sorted before
    // comparing.
    std::sort(low.begin(), low.end());
    EXPECT_EQ(low, (std::vector<int>{1, 2, 3}));
    auto high = SimpleCalcGenerator::GenerateCloseNumbers(10, 8, 10, 2);
    std::sort(high.begin(), high.end());
    EXPECT_EQ(high, (std::vector<int>{8, 9}));
}

TEST_F(SimpleCalcGeneratorTest, CloseNumbersRefuseRangesThatCannotHoldThem) {
    struct Case {
        int n, min, max, count;
        const char* message;
    };
    // A range has max - min + 1 values, and without the number itself max - min remain, so the
    // count may not exceed that difference: 0 to 2 around 1 leaves 0 and 2, too few for three. The
    // reversed range of 10 to 0 would fail the later checks as well, so its row also shows that
    // the ends are compared first.
    const std::vector<Case> cases = {
        {5, 0, 10, 1, "Invalid value for count, must be greater than 2"},
        {5, 10, 0, 3, "min cannot be smaller than max"},
        {1, 0, 2, 3, "count cannot be smaller than the difference between min and max"},
        {11, 0, 10, 3, "Original number isnt in the given range, this can/will caouse an infinte loop!"},
    };
    for (const auto& c : cases) {
        try {
            SimpleCalcGenerator::GenerateCloseNumbers(c.n, c.min, c.max, c.count);
            // Reached when nothing is thrown; without it a missing exception would let the case
            // pass.
            ADD_FAILURE() << c.message;
        } catch (const VimoUtils::ArgumentException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
