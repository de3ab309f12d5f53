// How a fairy game spreads its five good cards over its levels.
#include "src/games/fairy/fairy_levels.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/core/random.h"
#include "src/common/exceptions.h"
#include "src/games/fairy/fairy_sort.h"

namespace {

int total(const std::vector<int>& levels) { return std::accumulate(levels.begin(), levels.end(), 0); }

TEST(FairyLevels, FiveGoodCardsOverThreeLevelsForEverySeedTheLastLevelGettingFewest) {
    std::vector<int> sums(3, 0);
    constexpr int kSeeds = 3000;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::seed(static_cast<std::uint64_t>(seed));
        const std::vector<int> levels = FairySort::getLevelsSequence(3, 5);
        ASSERT_EQ(levels.size(), 3u);
        ASSERT_EQ(total(levels), 5) << "seed " << seed;
        const std::vector<int> played = playableLevels(levels, 6);
        ASSERT_EQ(total(played), 5) << "seed " << seed;
        for (int level : played) ASSERT_TRUE(level >= 1 && level <= 5) << "seed " << seed;
        for (int i = 0; i < 3; ++i) sums[static_cast<std::size_t>(i)] += levels[static_cast<std::size_t>(i)];
    }
    engine::Random::setSource(nullptr);
    // Draws 0..4 fall on levels 0, 1, 2, 0, 1: on average 2, 2 and 1 good cards.
    EXPECT_NEAR(sums[0] / double(kSeeds), 2.0, 0.1);
    EXPECT_NEAR(sums[1] / double(kSeeds), 2.0, 0.1);
    EXPECT_NEAR(sums[2] / double(kSeeds), 1.0, 0.1);
}

TEST(FairyLevels, NoLevelAsksForMoreGoodCardsThanThereAreCards) {
    struct Case {
        std::vector<int> drawn;
        int cards;
        std::vector<int> played;
    };
    const Case cases[] = {
        {{2, 0, 3}, 6, {2, 3}},     // empty levels are not played
        {{5, 0, 0}, 6, {5}},        // one level may take all five
        {{5, 0, 0}, 4, {4, 1}},     // the surplus moves on
        {{4, 1, 0}, 3, {3, 2}},     // ... into the next level
        {{5, 0, 0}, 2, {2, 2, 1}},  // ... and into new ones
        {{0, 0, 0}, 6, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(playableLevels(c.drawn, c.cards), c.played) << c.cards << " cards";
    EXPECT_THROW(playableLevels({5}, 0), VimoUtils::ArgumentException);
}

}  // namespace
