// Chapter 2's counting exercise reached from its chapter screen, whose end video does not hold the
// playlist: every attempt's end video waits for the child's choice, the first and one after
// "Din nou" alike, and "Continuă" goes on to the next lesson.
#include <gtest/gtest.h>

#include <string>

#include "content/demo/tap.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::Video::FullscreenPlayer;

class CountingExerciseRoad : public e2etest::GameRoad {
protected:
    // The end video of this attempt is up and, long after it ended, still waits for a choice.
    void expectEndVideoWaits(const std::string& video) {
        ASSERT_EQ(endVideoShown(), video);
        runner->runFor(10);
        EXPECT_EQ(active(), "VideoPlayer");
        EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, video) << "nothing played on by itself";
        EXPECT_TRUE(FullscreenPlayer::Instance()->restartButton->visible());
    }
    void end(int state) { world->findObjectOfType<Scripts::Interface::MainGameScript>()->die(state); }
};

TEST_F(CountingExerciseRoad, EveryAttemptsEndVideoWaitsForAChoice) {
    ASSERT_TRUE(stayingIn("Interface", 60));
    ASSERT_TRUE(demo::tapObject(*world, "cap2"));
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    runner->runFor(1);
    ASSERT_TRUE(demo::tapObject(*world, "game3"));
    runner->step(2);
    ASSERT_TRUE(demo::tapObject(*world, "PlayButton"));
    ASSERT_TRUE(settledIn("cap2game3", 60));

    end(1);
    expectEndVideoWaits("c1o3g.mp4");
    choose(true);
    ASSERT_TRUE(settledIn("cap2game3", 60));
    end(0);
    expectEndVideoWaits("c1o3b.mp4");

    choose(false);
    ASSERT_TRUE(runner->runUntil(
        [] {
            return FullscreenPlayer::Instance() && FullscreenPlayer::Instance()->config()->targetMovie == "c2l2.mp4";
        },
        30))
        << "the playlist goes on with lesson 2";
}

}  // namespace
