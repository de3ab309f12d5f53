/*
 * Checks an integer range: membership under four rules for its ends, the constructor's refusal of
 * equal ends, its text form and its expansion into an array. The end fields can also be written
 * directly, which goes around the constructor's check, so the array has to work for equal ends
 * too.
 */
#include "src/gameutil/number_range.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/common/exceptions.h"
#include "tests/common/expect_message.h"

namespace {

using VimoUtils::ArgumentException;
using VimoUtils::GameUtil::NumberRange;
using Method = NumberRange::ComparisonMethod;

TEST(NumberRangeTest, VerifyCountsTheEndsAsTheMethodSays) {
    const NumberRange r(5, 9);
    struct Case {
        Method m;
        bool atMin, inside, atMax, below, above;
    } cases[] = {
        {Method::EQ_MIN_ONLY, true, true, false, false, false},
        {Method::EQ_MAX_ONLY, false, true, true, false, false},
        {Method::EQ_NONE, false, true, false, false, false},
        {Method::EQ, true, true, true, false, false},
    };
    // The probes sit on both ends, between them and one step outside, so an off-by-one at either
    // end flips a flag.
    for (const Case& c : cases) {
        const int m = static_cast<int>(c.m);
        EXPECT_EQ(r.verify(5, c.m), c.atMin) << m;
        EXPECT_EQ(r.verify(7, c.m), c.inside) << m;
        EXPECT_EQ(r.verify(9, c.m), c.atMax) << m;
        EXPECT_EQ(r.verify(4, c.m), c.below) << m;
        EXPECT_EQ(r.verify(10, c.m), c.above) << m;
    }
    // The cast value matches none of the four methods, so verify must throw even for 7, which lies
    // inside the range.
    expectThrowsWithMessage<ArgumentException>([&] { r.verify(7, static_cast<Method>(4)); }, "Bad comparison method!");
}

TEST(NumberRangeTest, ConstructionDefaultsAndText) {
    expectThrowsWithMessage<ArgumentException>([] { NumberRange(3, 3, "x"); }, "Minimum and maximum cannot be equal!");
    expectThrowsWithMessage<ArgumentException>([] { NumberRange(3, 3); }, "Minimum and maximum cannot be equal!");

    NumberRange plain;
    EXPECT_EQ(plain.min(), 0);
    EXPECT_EQ(plain.max(), 1);
    EXPECT_EQ(plain.name(), "unnamed");
    plain.setName("terms");
    EXPECT_EQ(plain.name(), "terms");

    EXPECT_EQ(NumberRange(3, 12).ToString(), "[3-12]");
    EXPECT_EQ(NumberRange(3, 12).name(), "unnamed");
    // The second dash is the separator: this reads as -2 to 1. The name is not part of the text.
    EXPECT_EQ(NumberRange(-2, 1, "sum").ToString(), "[-2-1]");
}

TEST(NumberRangeTest, ArrayRunsAscendingWhicheverEndIsLarger) {
    // The constructor accepts reversed ends. Both ends are included, so 4 and 2 give three values.
    EXPECT_EQ(NumberRange(4, 2).getArray(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(NumberRange(-1, 2).getArray(), (std::vector<int>{-1, 0, 1, 2}));
    // Editor-set ranges may hold equal ends.
    NumberRange editorSet;
    editorSet.nrMin = editorSet.nrMax = 6;
    EXPECT_EQ(editorSet.getArray(), (std::vector<int>{6}));
}

}  // namespace
