/*
 * Checks the one-dimensional use of MultiDimensionalArray, with its element access, iteration and
 * range checks, and that Tuple keeps its two values.
 */
#include "src/common/multi_dimensional_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/common/tuple.h"
#include "tests/common/expect_message.h"

namespace {

using VimoUtils::Common::MultiDimensionalArray;
using VimoUtils::Common::Tuple;

TEST(MultiDimensionalArray, SizedReadWriteAndEnumerateInOrder) {
    MultiDimensionalArray<std::string> row(3);
    EXPECT_EQ(row.Length(), 3);
    // Element 1 is left unset on purpose: it must show up as an empty string in its place.
    row[0] = "a";
    row[2] = "c";
    std::vector<std::string> seen(row.begin(), row.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "", "c"}));

    MultiDimensionalArray<bool> flags(2);
    flags[1] = true;
    EXPECT_TRUE(flags[1]);
    EXPECT_EQ(MultiDimensionalArray<int>().Length(), 0);
}

TEST(MultiDimensionalArray, IndexOutsideNamesTheIndex) {
    MultiDimensionalArray<int> row(2);
    // The const reference selects the const operator[], so reading and writing access are both
    // checked.
    const auto& constRow = row;
    // With length 2, index 2 is the first one outside.
    expectThrowsWithMessage<VimoUtils::IndexOutOfRangeException>([&] { row[2] = 1; },
                                                                 "Index was outside the bounds of the array. (2)");
    expectThrowsWithMessage<VimoUtils::IndexOutOfRangeException>([&] { (void)constRow[-1]; },
                                                                 "Index was outside the bounds of the array. (-1)");
    // A negative length is an argument error, not an index error.
    EXPECT_THROW(MultiDimensionalArray<int>(-1), VimoUtils::ArgumentException);
}

TEST(Tuple, HoldsBothValues) {
    const Tuple<int, std::string> t(3, "trei");
    EXPECT_EQ(t.First, 3);
    EXPECT_EQ(t.Second, "trei");
}

}  // namespace
