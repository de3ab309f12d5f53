// The falling leaves game in the whole product, headless, as a child plays it: from the first
// chapter's playlist through the game's introduction, catching leaves, and the end video.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/demo/games/leaves/leaves_driver.h"
#include "content/demo/games/leaves/leaves_scene.h"
#include "content/demo/tap.h"
#include "engine/core/transform.h"
#include "engine/platform/platform_services.h"
#include "src/games/leaves/leaf.h"
#include "src/games/leaves/leaf_game_main.h"
#include "src/games/leaves/leaf_spawner.h"
#include "src/gameutil/life_hud.h"
#include "tests/e2e/support/game_road.h"

namespace {

// The demo pack's level of the game.
const demo::games::leaves::LeavesLevel& demoLevel(engine::World& world) {
    // Read once, on the first call in the process. Later calls get the same level whatever world
    // they pass, so the reference stays valid from test to test.
    static const auto level = demo::games::leaves::readLeavesLevelFile(
        engine::platform::PlatformServices::of(world).folders().assets / "levels/cap1game13.json");
    return level;
}

using demo::games::leaves::LeavesPlay;

struct GamePlayed : e2etest::GameEnd {
    // Here and below, -1 means not measured. The lost game expects 0 leaves caught, so a run that
    // did not reach its end cannot pass for one.
    int caught = -1;
    int leavesSpawnedAfterEnd = -1;  // from the last right leaf to the end video
    bool allDissolvingAtEnd = false;
    int heartsAfterLateTaps = -1;
};

class LeavesE2E : public e2etest::GameRoad {
protected:
    GamePlayed play(LeavesPlay slips) {
        GamePlayed record;
        enterAfterIntroduction("c1i13", "cap1game13");
        std::set<const Leaf*> seen;
        int spawned = 0, spawnedWhenWon = -1;
        LeafGameMain* game = playToEnd<LeafGameMain>(
            "cap1game13", demo::games::leaves::leavesDriver(slips), 300, [&](LeafGameMain& game) {
                // The counting below reads through leafSpawner, so it waits until the game has
                // one.
                if (!game.leafSpawner) return false;
                // Only live leaves are remembered: a new leaf may take a gone leaf's place in memory.
                const std::vector<Leaf*> live = world->findObjectsOfType<Leaf>();
                // A leaf counts as spawned when the previous call did not see it. If that call saw
                // A and B and this one finds B and C, only C adds one, and `seen` becomes B and C.
                for (const Leaf* leaf : live)
                    if (!seen.contains(leaf)) ++spawned;
                seen = {live.begin(), live.end()};
                // Taken after the counting, so leaves first found in the same call as the end
                // belong to the total before it. With 17 counted by then and 17 at the finish,
                // leavesSpawnedAfterEnd is 0.
                if (game.leafSpawner->GameIsDead && spawnedWhenWon < 0) spawnedWhenWon = spawned;
                return true;
            });
        if (!game) return record;
        record.caught = game->leafSpawner->collectet_T_Letters;
        recordEnd(*game, record);
        // If the callback did not see GameIsDead, both fields keep their failing defaults instead
        // of reporting a clean end.
        if (spawnedWhenWon >= 0) {
            record.leavesSpawnedAfterEnd = spawned - spawnedWhenWon;
            // One leaf still falling turns this false. With no leaves left at all it stays true.
            record.allDissolvingAtEnd = true;
            for (const Leaf* leaf : world->findObjectsOfType<Leaf>())
                if (leaf->falling()) record.allDissolvingAtEnd = false;
        }
        // A child keeps tapping the leaves while the end video loads.
        for (const Leaf* leaf : world->findObjectsOfType<Leaf>())
            demo::tapWorldPoint(*world, leaf->transform().position());
        // The taps need frames to take effect before the hearts are read.
        step();
        step();
        // The game object belongs to this scene, so its hearts are read only while the scene is
        // still active. Otherwise the field stays -1.
        if (active() == "cap1game13") record.heartsAfterLateTaps = game->lifeHud->currentLifes();
        record.scenesAfter = leaveEndVideo();
        return record;
    }
};

TEST_F(LeavesE2E, TenRightLeavesStopSpawningAndWin) {
    GamePlayed game = play({});
    EXPECT_EQ(game.caught, demoLevel(*world).leavesToCatch);
    EXPECT_EQ(game.leavesSpawnedAfterEnd, 0);
    EXPECT_TRUE(game.allDissolvingAtEnd) << "the end dissolves every leaf";
    EXPECT_EQ(soundStarts("good"), demoLevel(*world).leavesToCatch) << "once per leaf, the last one too";
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), 1);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts);
    EXPECT_EQ(game.endVideo, "c1o13g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

TEST_F(LeavesE2E, ADoubleTapCountsOnceAndAWrongLeafCostsALife) {
    // Both slips share one game: a second tap that counted would push "Good!" past leavesToCatch,
    // and one judged wrong would add to "Bad!".
    GamePlayed game = play({.wrongLeaves = 1, .doubleTaps = 3});
    EXPECT_EQ(game.caught, demoLevel(*world).leavesToCatch);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Good!"), demoLevel(*world).leavesToCatch);
    EXPECT_EQ(soundStarts("good"), demoLevel(*world).leavesToCatch);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Bad!"), 1);
    EXPECT_EQ(soundStarts("bad"), 1);
    EXPECT_EQ(game.heartsLeft, demoLevel(*world).hearts - 1);
    EXPECT_EQ(game.endVideo, "c1o13g.mp4");
}

TEST_F(LeavesE2E, TheLastTwoLeavesCaughtTogetherEndTheGameOnce) {
    // Either of the two leaves could end the game, so the count must stop at leavesToCatch and
    // "GAME DONE!" must be logged once, not twice.
    GamePlayed game = play({.grabTwoAtTheEnd = true});
    EXPECT_EQ(game.caught, demoLevel(*world).leavesToCatch);
    EXPECT_EQ(log.count(engine::LogKind::Log, "GAME DONE!"), 1);
    EXPECT_EQ(soundStarts("good"), demoLevel(*world).leavesToCatch);
    EXPECT_EQ(game.heartsAfterLateTaps, demoLevel(*world).hearts) << "late taps cost nothing";
    EXPECT_EQ(game.endVideo, "c1o13g.mp4");
}

TEST_F(LeavesE2E, WrongLeavesUseUpTheLives) {
    // As many wrong leaves as the level has hearts, so the test follows the level file. That
    // nothing was caught shows the slips came before the first right leaf.
    GamePlayed game = play({.wrongLeaves = demoLevel(*world).hearts});
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
    EXPECT_EQ(game.caught, 0);
    EXPECT_EQ(game.endVideo, "c1o13b.mp4");
}

}  // namespace
