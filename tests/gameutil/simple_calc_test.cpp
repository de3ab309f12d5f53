/*
 * Works out, prints, compares and parses calculations made of two int terms and an operation, and
 * finds the columns that carry or borrow. The constructor takes its arguments unchecked, whereas
 * Create and FromString fill an optional and leave it empty when they refuse. Results are computed
 * in 64 bits, so Create can tell that one does not fit an int. FromString passes such a refusal on
 * as a code of its own, before it compares the written result.
 */
#include "src/gameutil/simple_calc.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "tests/support/log_capture.h"

namespace {

using VimoUtils::MathUtil::MathOperation;
using VimoUtils::MathUtil::SimpleCalc;
using PR = SimpleCalc::ParseResult;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SimpleCalc, PrintsResultsAndRefusesWhatCannotBeACalculation) {
    const SimpleCalc add(12, 7, MathOperation::ADDITION);
    EXPECT_EQ(add.ToString(), "12+7=19");
    EXPECT_EQ(add.ToString(true), "7+12=19");
    // Swapping affects the printed terms alone; the result is still that of 9-4.
    EXPECT_EQ(SimpleCalc(9, 4, MathOperation::SUBTRACTION).ToString(true), "4-9=5");
    EXPECT_EQ(SimpleCalc(6, 3, MathOperation::MULTIPLICATION).ToString(), "6*3=18");
    EXPECT_EQ(SimpleCalc(7, 2, MathOperation::DIVISION).getResult(), 3);  // whole-number division
    // An operation outside the enum prints no sign and has the result 0, so the terms 1 and 2 run
    // together as "12".
    EXPECT_EQ(SimpleCalc(1, 2, static_cast<MathOperation>(9)).ToString(), "12=0");

    // Starts with a value so that the failed Create has something to clear.
    std::optional<SimpleCalc> calc = SimpleCalc(1, 1, MathOperation::ADDITION);
    // Create wants a division without remainder, though the constructor above accepts 7 and 2 and
    // rounds to 3.
    EXPECT_FALSE(SimpleCalc::Create(7, 2, MathOperation::DIVISION, calc));
    EXPECT_FALSE(calc);
    EXPECT_FALSE(SimpleCalc::Create(7, 0, MathOperation::DIVISION, calc));
    EXPECT_TRUE(SimpleCalc::Create(12, 4, MathOperation::DIVISION, calc));
    EXPECT_EQ(calc->ToString(), "12/4=3");
    EXPECT_TRUE(SimpleCalc::Create(3, 7, MathOperation::SUBTRACTION, calc));
    EXPECT_EQ(calc->getResult(), -4);

    // The unchecked constructor lets a division by zero through; the result is refused, not undefined.
    EXPECT_THROW(SimpleCalc(1, 0, MathOperation::DIVISION).getResult(), VimoUtils::InvalidOperationException);
}

TEST(SimpleCalc, ResultsAreComputedInSixtyFourBitsAndThoseBeyondAnIntAreRefused) {
    // One factor is widened first, since the product would overflow an int before the comparison.
    EXPECT_EQ(SimpleCalc(kMax, kMax, MathOperation::MULTIPLICATION).getResult(), std::int64_t{kMax} * kMax);
    // Widening before the minus matters: the negative of the smallest int, 2147483648, does not
    // fit an int.
    EXPECT_EQ(SimpleCalc(kMin, -1, MathOperation::DIVISION).getResult(), -std::int64_t{kMin});

    std::optional<SimpleCalc> calc;
    EXPECT_FALSE(SimpleCalc::Create(kMax, 1, MathOperation::ADDITION, calc));
    EXPECT_FALSE(SimpleCalc::Create(kMin, 1, MathOperation::SUBTRACTION, calc));
    // The product is 2 to the power of 32, whose low 32 bits are all zero. A range check made
    // after a 32-bit multiplication would miss it.
    EXPECT_FALSE(SimpleCalc::Create(65536, 65536, MathOperation::MULTIPLICATION, calc));
    EXPECT_FALSE(SimpleCalc::Create(kMin, -1, MathOperation::DIVISION, calc));
    // Lands exactly on the largest int, the last result still accepted.
    EXPECT_TRUE(SimpleCalc::Create(kMax - 1, 1, MathOperation::ADDITION, calc));
}

TEST(SimpleCalc, EqualityFollowsThePrintedForm) {
    const SimpleCalc a(3, 4, MathOperation::ADDITION);
    EXPECT_EQ(a, SimpleCalc(3, 4, MathOperation::ADDITION));
    // Both give 7, but "3+4=7" and "4+3=7" are different texts.
    EXPECT_NE(a, SimpleCalc(4, 3, MathOperation::ADDITION));
    EXPECT_NE(a, SimpleCalc(3, 4, MathOperation::MULTIPLICATION));
    EXPECT_EQ(a.GetHashCode(), SimpleCalc(3, 4, MathOperation::ADDITION).GetHashCode());
    const std::optional<SimpleCalc> none;
    EXPECT_EQ(none, std::optional<SimpleCalc>{});
    EXPECT_NE(none, std::optional<SimpleCalc>{a});
}

struct TrecereCase {
    int first;
    int second;
    MathOperation op;
    bool expected;
    // One entry per digit of the longer term, highest column first.
    std::vector<bool> spots;
};

// In 58+7 the units give 15 and carry, while the tens give 5 + 1 = 6. In 100-1 the units and the
// tens both borrow, and the hundreds end at 1 - 1 = 0. For -5 and 8 the width comes from the 8
// alone, hence a single column.
TEST(SimpleCalc, HasTrecereMarksTheColumnsThatCarryOrBorrow) {
    const std::vector<TrecereCase> cases = {
        {58, 7, MathOperation::ADDITION, true, {false, true}},
        {52, 17, MathOperation::SUBTRACTION, true, {false, true}},
        {41, 35, MathOperation::ADDITION, false, {false, false}},
        {99, 1, MathOperation::ADDITION, true, {true, true}},             // the carry travels on
        {95, 10, MathOperation::ADDITION, true, {true, false}},           // only the tens column
        {100, 1, MathOperation::SUBTRACTION, true, {false, true, true}},  // the borrow travels on
        {75, 25, MathOperation::SUBTRACTION, false, {false, false}},
        {0, 0, MathOperation::ADDITION, false, {}},
        {7, 0, MathOperation::ADDITION, false, {false}},
        {3, 5, MathOperation::SUBTRACTION, true, {true}},
        {-5, 8, MathOperation::ADDITION, false, {false}},  // a negative term has no digits
    };
    for (const auto& c : cases) {
        // Four stale entries, more than any case expects, show that HasTrecere replaces the
        // vector's content instead of adding to it.
        std::vector<bool> spots{true, true, true, true};
        EXPECT_EQ(SimpleCalc(c.first, c.second, c.op).HasTrecere(spots), c.expected) << c.first << "," << c.second;
        EXPECT_EQ(spots, c.spots) << c.first << "," << c.second;
    }
}

TEST(SimpleCalc, HasTrecereIsNotCheckedForMultiplicationAndDivision) {
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    for (MathOperation op : {MathOperation::MULTIPLICATION, MathOperation::DIVISION}) {
        std::vector<bool> spots{true};
        // True here means "not checked", not "carries"; a caller can tell the two apart by the
        // empty vector.
        EXPECT_TRUE(SimpleCalc(12, 3, op).HasTrecere(spots));
        EXPECT_TRUE(spots.empty());
    }
    EXPECT_EQ(log.count(engine::LogKind::Warning, "trecere check not supported for division and multiplication."), 2);
}

TEST(SimpleCalc, DigitHelpers) {
    EXPECT_EQ(SimpleCalc::GetIntArray(407), (std::vector<int>{4, 0, 7}));
    // Zero has no digits either, which is why 0+0 above yields no columns.
    EXPECT_TRUE(SimpleCalc::GetIntArray(0).empty());
    EXPECT_TRUE(SimpleCalc::GetIntArray(-12).empty());
    std::vector<int> digits{7};
    SimpleCalc::PadList(digits, 3);
    EXPECT_EQ(digits, (std::vector<int>{0, 0, 7}));
    // Padding does not shorten: a width below the current size leaves the list as it is.
    SimpleCalc::PadList(digits, 2);
    EXPECT_EQ(digits.size(), 3u);
}

struct ParseCase {
    const char* text;
    PR expected;
    const char* printed;  // the calculation read, on success
};

// The numbers are read before the calculation is built. With 2147483647+1=2147483648 the written
// result already fails to fit an int, giving INVALID_TERM; with =0 all three numbers can be read
// and the sum is what fails. 7:2=3 is refused for its remainder, although whole-number division
// would give 3.
TEST(SimpleCalc, FromStringGivesAResultCodeForEveryInput) {
    const std::vector<ParseCase> cases = {
        {"12:4=3", PR::SUCCES, "12/4=3"},
        {"3x4=12", PR::SUCCES, "3*4=12"},
        {"12-7=5", PR::SUCCES, "12-7=5"},
        {"3-7=-4", PR::TO_MANY_OPERATIONS, nullptr},  // no negative numbers: the "-" is an operator
        {"007+1=8", PR::SUCCES, "7+1=8"},
        {"3+4", PR::NO_EQUAL, nullptr},
        {"3+4-1=6", PR::TO_MANY_OPERATIONS, nullptr},
        {"3 + 4=7", PR::INVALID_CHAR, nullptr},
        {"3X4=12", PR::INVALID_CHAR, nullptr},
        {"", PR::NO_OPERATION, nullptr},
        {"34=34", PR::NO_OPERATION, nullptr},
        {"+4=4", PR::EMPTY_TERM, nullptr},
        {"3+=3", PR::EMPTY_TERM, nullptr},
        {"3+4=", PR::EMPTY_TERM, nullptr},
        {"3=4+7", PR::EMPTY_TERM, nullptr},  // the operator stands after the "="
        {"=3+4", PR::EMPTY_TERM, nullptr},
        {"3+4=7=7", PR::INVALID_TERM, nullptr},
        {"3+4==7", PR::INVALID_TERM, nullptr},
        {"99999999999+1=1", PR::INVALID_TERM, nullptr},
        {"2147483647+1=0", PR::CALC_CREATE_FAILD, nullptr},  // the sum does not fit an int
        {"2147483647+1=2147483648", PR::INVALID_TERM, nullptr},
        {"7:2=3", PR::CALC_CREATE_FAILD, nullptr},
        {"7/0=0", PR::CALC_CREATE_FAILD, nullptr},
        {"0/0=0", PR::CALC_CREATE_FAILD, nullptr},
        {"3+4=8", PR::WRONG_RESULT, nullptr},
    };
    for (const auto& c : cases) {
        // Holds 1+1 beforehand, so a failed parse has to empty it actively.
        std::optional<SimpleCalc> value = SimpleCalc(1, 1, MathOperation::ADDITION);
        EXPECT_EQ(SimpleCalc::FromString(c.text, value), c.expected) << c.text;
        if (c.printed) {
            ASSERT_TRUE(value) << c.text;
            EXPECT_EQ(value->ToString(), c.printed);
        } else {
            EXPECT_FALSE(value) << c.text;
        }
    }
}

}  // namespace
