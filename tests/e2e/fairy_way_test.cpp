// The fairy way in the whole product, headless, as a child plays it: from the first chapter's playlist
// through the game's introduction onto the map, point by point to the castle, and the end video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/demo/games/fairy_way/fairy_way_driver.h"
#include "content/demo/games/fairy_way/fairy_way_scene.h"
#include "engine/core/world.h"
#include "src/games/fairy_way/i_fairy_start.h"
#include "src/gameutil/life_hud.h"
#include "src/sound/sound_clip.h"
#include "tests/e2e/support/game_road.h"

namespace {

using demo::games::fairy_way::FairyWayPlay;

// Times below zero mean the moment was not seen, since game time does not go below zero.
struct GamePlayed : e2etest::GameEnd {
    double doneAt = -1, deadAt = -1;  // game time of "DONE!" and of the end
    double goodSeconds = 0;
};

// play runs one whole game, from the introduction to the scene after the end video, with the slips
// it is given. The tests then compare its record with the log and the sounds heard.
class FairyWayE2E : public e2etest::GameRoad {
protected:
    GamePlayed play(FairyWayPlay slips) {
        GamePlayed record;
        enterAfterIntroduction("c1i8", "cap1game8");
        I_FairyStart* game = playToEnd<I_FairyStart>(
            "cap1game8", demo::games::fairy_way::fairyWayDriver(slips), 120, [&](I_FairyStart&) {
                // The log keeps the line once it is written, so without the check on doneAt the
                // time would move on with every later look.
                if (record.doneAt < 0 && log.count(engine::LogKind::Log, "DONE!") > 0)
                    record.doneAt = world->time().time;
                return true;
            });
        // Without a game there is no end to record, and deadAt stays at -1.
        if (game) {
            // The end is read before the video is left, while the game can still be asked for its
            // clip and its hearts.
            record.deadAt = world->time().time;
            record.goodSeconds = game->goodFXSoundclip ? game->goodFXSoundclip->Length() : 0;
            recordEnd(*game, record);
        }
        record.scenesAfter = leaveEndVideo();
        return record;
    }
};

TEST_F(FairyWayE2E, TheRightSignpostsLeadToTheCastleAndTheGameEndsAfterTheGoodSound) {
    GamePlayed game = play({});
    EXPECT_EQ(log.count(engine::LogKind::Log, "Activate point"), demo::games::fairy_way::kFairyWayPointsToGoal);
    EXPECT_EQ(log.count(engine::LogKind::Log, "DONE!"), 1);
    // One for each right signpost and one at the castle.
    EXPECT_EQ(soundStarts("good"), demo::games::fairy_way::kFairyWayPointsToGoal + 1);
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_GE(soundStarts("drumul_zanei"), 1) << "the task was said";
    // A doneAt still at -1 would make the differences below meaningless.
    ASSERT_GE(game.doneAt, 0);
    // The end must fall in a narrow window after "DONE!". For a good sound of 2 seconds, that is
    // from 1.95 up to just under 2.5 seconds.
    EXPECT_GE(game.deadAt - game.doneAt, game.goodSeconds - 0.05) << "the good sound was heard to its end";
    EXPECT_LT(game.deadAt - game.doneAt, game.goodSeconds + 0.5);
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.endVideo, "c1o8g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    // The first scene is the video itself, so a second one shows that continue opened something.
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

TEST_F(FairyWayE2E, AWrongSignpostFadesAndCostsOneLifeAndTheRightOneStillWorks) {
    // One slip takes one of the three lives, and the game can still be won with the good video.
    GamePlayed game = play({.wrongArrows = 1});
    EXPECT_EQ(log.count(engine::LogKind::Log, "Bad!"), 1);
    EXPECT_EQ(soundStarts("bad"), 1);
    EXPECT_EQ(game.heartsLeft, 2);
    EXPECT_EQ(log.count(engine::LogKind::Log, "DONE!"), 1);
    EXPECT_EQ(game.endVideo, "c1o8g.mp4");
}

TEST_F(FairyWayE2E, AWrongSignpostAtEveryPointLosesWithTheBadVideo) {
    // Three slips use up the three lives, so the castle is not reached.
    GamePlayed game = play({.wrongArrows = 3});
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "END GAME BAD!"), 1);
    EXPECT_EQ(game.endVideo, "c1o8b.mp4");
    EXPECT_EQ(soundStarts("bad"), 2) << "the end silences the third";
}

}  // namespace
