/*
 * Checks shuffling, replaying a shuffle, comparing and printing of arrays and lists. A shuffle
 * records its swap targets in the static ArrayUtils::lastOrder, and the SameOrder calls repeat
 * those swaps on a second container, so a shuffle has to come first and the lengths have to match.
 * The shuffle tests use a fixture that installs a random source and clears that order around each
 * test; the comparison and text tests need neither.
 */
#include "src/common/array_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/console_log.h"
#include "engine/core/random.h"
#include "tests/common/expect_message.h"
#include "tests/support/log_capture.h"

namespace {

using VimoUtils::Common::ArrayUtils;

class ArrayUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto source = std::make_unique<engine::ScriptedRandomSource>(7);
        // The raw pointer is taken before the move, because ownership then passes to
        // engine::Random.
        scripted = source.get();
        engine::Random::setSource(std::move(source));
        ArrayUtils::lastOrder.reset();
    }
    void TearDown() override {
        // The source and the recorded order are static, so without this they would carry over into
        // the next test.
        engine::Random::setSource(nullptr);
        ArrayUtils::lastOrder.reset();
    }
    engine::ScriptedRandomSource* scripted = nullptr;
};

// Swap targets drawn from the whole array: the draws 2, 0, 1 must not be clamped into [i, n).
TEST_F(ArrayUtilsTest, ShuffleSwapsEachPositionWithAnyDrawnPosition) {
    // Position 0 swaps with 2 (c b a), 1 with 0 (b c a), 2 with 1 (b a c).
    for (int j : {2, 0, 1}) scripted->pushInt(j);
    std::array<char, 3> letters{'a', 'b', 'c'};
    ArrayUtils::randomize(letters);
    EXPECT_EQ(letters, (std::array<char, 3>{'b', 'a', 'c'}));
    EXPECT_EQ(ArrayUtils::lastOrder, (std::vector<int>{2, 0, 1}));
}

TEST_F(ArrayUtilsTest, ShufflingOneOrNoElementRecordsTrivialOrder) {
    std::vector<int> one{42};
    ArrayUtils::randomizeList(one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(ArrayUtils::lastOrder, std::vector<int>{0});

    std::vector<int> none;
    ArrayUtils::randomize(none);
    // An empty order still has a value, which tells a shuffle of nothing from no shuffle at all.
    ASSERT_TRUE(ArrayUtils::lastOrder.has_value());
    EXPECT_TRUE(ArrayUtils::lastOrder->empty());
}

TEST_F(ArrayUtilsTest, ReplayMovesSecondArrayExactlyAsTheFirstMoved) {
    std::array<int, 20> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    std::array<std::string, 20> names;
    for (int i = 0; i < 20; ++i) names[static_cast<std::size_t>(i)] = "n" + std::to_string(i);

    ArrayUtils::randomize(numbers);
    ArrayUtils::randomizeSameOrder(names);

    // The numbers start as 0 to 19 in order, so the value now at k names the index it came from,
    // and the name at k must carry the same number.
    for (std::size_t k = 0; k < numbers.size(); ++k) EXPECT_EQ(names[k], "n" + std::to_string(numbers[k]));
    std::array<int, 20> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(ArrayUtilsTest, ListReplayWorksOnVectorOfBool) {
    std::vector<int> ids{0, 1, 2, 3, 4, 5};
    // vector<bool> hands out proxies instead of bool references, so the replay cannot rely on
    // binding a bool& to an element.
    std::vector<bool> even{true, false, true, false, true, false};
    ArrayUtils::randomizeList(ids);
    ArrayUtils::randomizeListSameOrder(even);
    for (std::size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(even[k], ids[k] % 2 == 0);
}

TEST_F(ArrayUtilsTest, ReplayWithoutShuffleIsRefused) {
    std::vector<int> values{1, 2};
    expectThrowsWithMessage<VimoUtils::InvalidOperationException>(
        [&] { ArrayUtils::randomizeSameOrder(values); }, "You need to use randomize first to use randomizeSameOrder!");
    expectThrowsWithMessage<VimoUtils::InvalidOperationException>(
        [&] { ArrayUtils::randomizeListSameOrder(values); },
        "You need to use randomize first to use randomizeListSameOrder!");
}

TEST_F(ArrayUtilsTest, ReplayOnOtherLengthIsRefusedAndLeavesItUntouched) {
    std::vector<int> shuffled{1, 2, 3};
    ArrayUtils::randomize(shuffled);
    // Four elements against a recorded order of three: the length is checked before any swap, so a
    // refusal moves nothing.
    std::vector<int> longer{1, 2, 3, 4};
    expectThrowsWithMessage<VimoUtils::ArgumentException>(
        [&] { ArrayUtils::randomizeSameOrder(longer); },
        "The given array needs to be same length as previously randomized array!");
    expectThrowsWithMessage<VimoUtils::ArgumentException>(
        [&] { ArrayUtils::randomizeListSameOrder(longer); },
        "The given list needs to be same length as previously randomized list!");
    EXPECT_EQ(longer, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ArrayUtilsCompare, UnorderedComparisonIsOneSided) {
    // Each element of a occurs in b, but the 3 of b is missing from a; how often a value occurs is
    // not compared.
    const std::vector<int> a{1, 2, 2}, b{2, 1, 3};
    EXPECT_TRUE(ArrayUtils::compareArrays(a, b));
    EXPECT_FALSE(ArrayUtils::compareArrays(b, a));
    EXPECT_FALSE(ArrayUtils::compareOrderedArrays(a, b));
    EXPECT_TRUE(ArrayUtils::compareOrderedArrays(a, std::array<int, 3>{1, 2, 2}));
    // Lengths must agree, even though every value of a occurs here.
    EXPECT_FALSE(ArrayUtils::compareArrays(a, std::vector<int>{1, 2, 2, 1}));
    EXPECT_FALSE(ArrayUtils::compareOrderedArrays(a, std::vector<int>{1, 2}));
}

TEST(ArrayUtilsCompare, CommonElementsKeepOrderAndRepeats) {
    // The first list is filtered by membership in the second: 3 and 5 drop out, both 2s stay.
    EXPECT_EQ(ArrayUtils::getCommonElements(std::vector<int>{3, 2, 5, 2, 1}, std::vector<int>{1, 2}),
              (std::vector<int>{2, 2, 1}));
    EXPECT_TRUE(ArrayUtils::getCommonElements(std::vector<int>{1}, std::vector<int>{}).empty());
}

TEST(ArrayUtilsCompare, Duplicates) {
    EXPECT_FALSE(ArrayUtils::hasDuplicates(std::vector<int>{}));
    EXPECT_FALSE(ArrayUtils::hasDuplicates(std::vector<int>{1, 2, 3}));
    // The equal elements are first and last, so comparing neighbours alone would miss them.
    EXPECT_TRUE(ArrayUtils::hasDuplicates(std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST(ArrayUtilsText, ConcatJoinAndPrint) {
    const std::vector<int> joined = ArrayUtils::Concat(std::vector<int>{1, 2}, std::array<int, 1>{3});
    EXPECT_EQ(ArrayUtils::ArrayToString(joined), "1,2,3");
    EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<std::string>{"ana", "are"}, " | "), "ana | are");
    EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{}), "");

    vimo_test::LogCapture log;
    ArrayUtils::printList(std::vector<float>{0.5f, 1.f});
    EXPECT_EQ(log.texts(engine::LogKind::Log), std::vector<std::string>{"0.5,1"});
}

}  // namespace
