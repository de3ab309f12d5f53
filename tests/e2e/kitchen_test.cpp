// The kitchen game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction into the kitchen, the orders, the judging screen, and
// the end video with its way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/demo/games/kitchen/kitchen_driver.h"
#include "content/demo/tap.h"
#include "src/games/kitchen/kavo_kitchener_level_generator.h"
#include "src/games/kitchen/kavo_kitchener_main.h"
#include "src/gameutil/life_hud.h"
#include "tests/e2e/support/game_road.h"

namespace {

using demo::games::kitchen::KitchenPlay;

struct GamePlayed : e2etest::GameEnd {
    std::vector<int> orders;               // food type of every order asked
    int judgedRight = 0, judgedWrong = 0;  // taps the game judged, products and hands
};

class KitchenE2E : public e2etest::GameRoad {
protected:
    KitchenE2E() : GameRoad(11) {}

    // The chapter's playlist from game 2's introduction video, the difficulty choice, then the kitchen
    // played by `play` to its end and the end video's continue button.
    GamePlayed play(KitchenPlay slips) {
        GamePlayed record;
        EXPECT_TRUE(enterFromPlaylist("c1i2", "DifficultySelector"));
        EXPECT_EQ(scenes.back(), "DifficultySelector");
        EXPECT_EQ(scenes[scenes.size() - 2], "VideoPlayer") << "the introduction came first";
        runner->runFor(1);
        demo::tapObject(*world, "Medie");
        EXPECT_TRUE(settledIn("cap1game2"));

        bool subscribed = false;
        KavoKitchenerMain* game = playToEnd<KavoKitchenerMain>(
            "cap1game2", demo::games::kitchen::kitchenDriver(slips), 240, [&](KavoKitchenerMain&) {
                if (!subscribed)
                    if (auto* generator = world->findObjectOfType<KavoKitchener_LevelGenerator>()) {
                        generator->OnAsk.add([&record](int type, int) { record.orders.push_back(type); });
                        generator->OnProductClickEvent.add(
                            [&record](bool good) { ++(good ? record.judgedRight : record.judgedWrong); });
                        // The orders wait for the game's task: the first is heard here too.
                        EXPECT_TRUE(generator->askedSequence.empty());
                        subscribed = true;
                    }
                return true;
            });
        if (game) recordEnd(*game, record);
        record.scenesAfter = leaveEndVideo();
        return record;
    }
};

int count(const std::vector<int>& values, int value) {
    return static_cast<int>(std::count(values.begin(), values.end(), value));
}

TEST_F(KitchenE2E, RightIngredientsAndRightHandsWinWithThreePancakesOfFourOrders) {
    GamePlayed game = play({});
    EXPECT_EQ(game.orders.size(), 4u);
    EXPECT_EQ(count(game.orders, KavoKitchener_LevelGenerator::kPancake), 3);
    EXPECT_EQ(count(game.orders, KavoKitchener_LevelGenerator::kPizza), 1);
    EXPECT_EQ(game.judgedRight, 4 * 3) << "two ingredients and one hand per order";
    EXPECT_EQ(game.judgedWrong, 0);
    EXPECT_GT(soundStarts("good"), 0);
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.endVideo, "c1o2g.mp4");
    EXPECT_EQ(log.count(engine::LogKind::Log, "Product si done!"), 4);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), 1);
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on along the playlist";
}

TEST_F(KitchenE2E, AWrongHandCostsALifeAndProductsTappedWhileJudgingCostNothing) {
    GamePlayed game = play({.wrongHands = 1, .productsWhileJudging = 2});
    EXPECT_EQ(game.endVideo, "c1o2g.mp4");
    EXPECT_EQ(game.heartsLeft, 2);
    EXPECT_EQ(game.judgedWrong, 1) << "only the wrong hand was judged; the products tapped meanwhile were not";
    EXPECT_EQ(soundStarts("bad"), 1);
    EXPECT_EQ(game.judgedRight, 4 * 3) << "the right hand still worked after the wrong one";
    EXPECT_EQ(log.count(engine::LogKind::Log, "Product si done!"), 4);
}

// Taps that cannot count cost nothing: a product tapped once the dish is complete, before the judging
// screen opens, and the other hand tapped after the right one, during the splash.
TEST_F(KitchenE2E, TapsAfterTheDishIsCompleteAndAfterTheRightHandCostNothing) {
    GamePlayed game = play({.productsAfterDish = 4, .otherHandAfterRight = 4});
    EXPECT_EQ(game.endVideo, "c1o2g.mp4");
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.judgedWrong, 0);
    EXPECT_EQ(game.judgedRight, 4 * 3);
    EXPECT_EQ(soundStarts("bad"), 0);
}

TEST_F(KitchenE2E, WrongProductsLoseTheGame) {
    GamePlayed game = play({.wrongProducts = 3});
    EXPECT_EQ(game.endVideo, "c1o2b.mp4");
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(game.judgedWrong, 3);
    EXPECT_EQ(soundStarts("bad"), 2) << "the end silences the third at once";
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
}

}  // namespace
