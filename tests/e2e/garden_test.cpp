// The garden game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction, watering the flowers of two gardens, and the end video.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/demo/games/garden/garden_driver.h"
#include "content/demo/games/garden/garden_scene.h"
#include "engine/platform/platform_services.h"
#include "src/games/garden/can_holder.h"
#include "src/games/garden/flower.h"
#include "src/games/garden/flower_membership.h"
#include "src/games/garden/garden_flower.h"
#include "src/gameutil/life_hud.h"
#include "tests/e2e/support/game_road.h"

namespace {

using demo::games::garden::GardenPlay;

// The demo pack's level of the game.
const demo::games::garden::GardenLevel& demoLevel(engine::World& world) {
    // Read once, on the first call, and kept for the whole run. Later calls return the same level
    // whatever world they pass, so the reference stays valid from test to test.
    static const auto level = demo::games::garden::readGardenLevelFile(
        engine::platform::PlatformServices::of(world).folders().assets / "levels/cap1game14.json");
    return level;
}

// Adds to the common end-of-game record what can be seen only while the game runs. The counters
// are filled during play, and the end's fields after it.
struct GamePlayed : e2etest::GameEnd {
    int gardensShown = 0;
    int flightsHome = 0;                // cans that watered a flower and came back
    std::vector<int> flowersPerGarden;  // flowers that blinked in each garden
};

// Plays whole games through the driver and watches them from the side. The tests choose the slips
// the driver makes and compare the record that play returns.
class GardenE2E : public e2etest::GameRoad {
protected:
    // Goes from the introduction to the scene after the end video. The callback finds new gardens
    // and flowers by comparing the current ones with those it saw last, so a state that lasts for
    // many calls is counted once.
    GamePlayed play(GardenPlay slips) {
        GamePlayed record;
        enterAfterIntroduction("c1i14", "cap1game14");
        engine::Ref<GardenFlower> lastGarden;
        engine::Ref<Flower> lastFlower;
        FlowerMembership* game = playToEnd<FlowerMembership>(
            "cap1game14", demo::games::garden::gardenDriver(slips), 300, [&](FlowerMembership& game) {
                // The last garden starts empty, so the first garden counts as a change as well.
                if (game.currentGarden.get() != lastGarden.get()) {
                    lastGarden = game.currentGarden;
                    ++record.gardensShown;
                    // Opens this garden's counter. A flower is looked at only when there is a
                    // garden, so back() below always has an entry to raise.
                    record.flowersPerGarden.push_back(0);
                    for (auto& can : game.cans) listenForHome(*can, record);
                }
                Flower* flower = game.currentGarden ? game.currentGarden->SelectedFlower() : nullptr;
                // A moment without a selected flower does not clear the last one, so the same
                // flower selected again after a pause is not counted twice.
                if (flower && flower != lastFlower.get()) {
                    lastFlower.reset(flower);
                    ++record.flowersPerGarden.back();
                }
                return true;
            });
        // Without a game there is no end to record, and the caller gets what was counted so far.
        if (!game) return record;
        recordEnd(*game, record);
        record.scenesAfter = leaveEndVideo();
        return record;
    }

private:
    void listenForHome(CanHolder& can, GamePlayed& record) {
        // A can may be met again when the garden changes. A second listener on it would count each
        // of its flights twice.
        if (listened_.contains(&can)) return;
        listened_.insert(&can);
        can.OnWetComplete.add([&record](CanHolder*) { ++record.flightsHome; });
    }
    std::set<const CanHolder*> listened_;
};

TEST_F(GardenE2E, TheRightCansWinAcrossTwoGardens) {
    GamePlayed game = play({});
    const int gardens = static_cast<int>(demoLevel(*world).gardens.size());
    const int flowers = gardens * demoLevel(*world).flowersAsked;
    EXPECT_EQ(game.gardensShown, gardens);
    EXPECT_EQ(game.flightsHome, flowers);
    // These numbers are fixed, while the other totals follow the level file, so a change to the
    // demo level needs a change here too.
    EXPECT_EQ(game.flowersPerGarden, (std::vector<int>{3, 3})) << "toAsk 2: three flowers, then the next garden";
    EXPECT_EQ(soundStarts("good"), flowers);
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME GOOD!"), 1);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts);
    EXPECT_EQ(game.endVideo, "c1o14g.mp4");
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

TEST_F(GardenE2E, ATapDuringAFlightIsIgnored) {
    // Three extra taps in flight must leave no trace: no bad sound, no log line, no heart lost,
    // and the good video at the end.
    GamePlayed game = play({.tapsDuringFlight = 3});
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Bad!"), 0);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts);
    EXPECT_EQ(game.endVideo, "c1o14g.mp4");
}

TEST_F(GardenE2E, TheSameWrongCanTwiceCostsOneLife) {
    // Two different wrong cans and one repeat make three wrong taps, but only two may sound, be
    // logged and cost a heart.
    GamePlayed game = play({.wrongCans = 2, .sameWrongAgain = 1});
    EXPECT_EQ(soundStarts("bad"), 2) << "the repeated tap is silent";
    EXPECT_EQ(log.count(engine::LogKind::Log, "Bad!"), 2);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts - 2);
    EXPECT_EQ(game.endVideo, "c1o14g.mp4");
}

TEST_F(GardenE2E, WrongCansUseUpTheLives) {
    // One wrong can for each heart in the level file, so the last of them takes the last heart and
    // ends the game.
    GamePlayed game = play({.wrongCans = demoLevel(*world).hearts});
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
    EXPECT_EQ(game.endVideo, "c1o14b.mp4");
}

}  // namespace
