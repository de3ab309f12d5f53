// The soccer teams game in the whole product, headless, as a child plays it: from the first chapter's
// playlist through the game's introduction onto the pitches, and the end video with its way on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/demo/games/soccer/soccer_driver.h"
#include "content/demo/games/soccer/soccer_scene.h"
#include "content/demo/loading_screen_template.h"
#include "content/demo/tap.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/soccer/soccer_team_controller.h"
#include "src/games/soccer/soccer_team_main.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/loading/loading_screen.h"
#include "tests/e2e/support/game_road.h"

namespace {

using demo::games::soccer::SoccerPlay;

struct GamePlayed : e2etest::GameEnd {
    int pitches = 0;               // pitches the camera was sent to
    int heartsAfterLateTaps = -1;  // after taps on the last pitch once the game was over
};

class SoccerE2E : public e2etest::GameRoad {
protected:
    // The chapter's playlist from game 9's introduction video into the game, played by `slips` to its
    // end, then the end video's continue button.
    GamePlayed play(SoccerPlay slips) {
        GamePlayed record;
        enterAfterIntroduction("c1i9", "cap1game9");
        engine::Ref<Soccer_TeamController> lastPitch;
        Soccer_TeamMain* game = playToEnd<Soccer_TeamMain>("cap1game9", demo::games::soccer::soccerDriver(slips), 240,
                                                           [&](Soccer_TeamMain& game) {
                                                               if (game._teamController.get() != lastPitch.get()) {
                                                                   lastPitch = game._teamController;
                                                                   ++record.pitches;
                                                               }
                                                               return true;
                                                           });
        if (game) {
            recordEnd(*game, record);
            // A child keeps tapping the pitch while the end video loads.
            if (Soccer_TeamController* pitch = game->_teamController.get()) {
                for (auto& side : pitch->clickableShapes) demo::tapWorldPoint(*world, side->transform().position());
                if (pitch->checkButton) demo::tapWorldPoint(*world, pitch->checkButton->transform().position());
                step();
                step();
            }
            if (active() == "cap1game9") record.heartsAfterLateTaps = game->lifeHud->currentLifes();
        }
        record.scenesAfter = leaveEndVideo();
        return record;
    }

    // Once the loading screen has faded out and gone, what of it is still drawn over the game.
    std::vector<std::string> loadingScreenLeftDrawn() {
        runner->runUntil([&] { return !world->findObjectOfType<VimoUtils::Interface::LoadingScreen>(); }, 10);
        std::vector<std::string> drawn;
        for (auto* sprite : world->findObjectsOfType<engine::SpriteRenderer>())
            if (sprite->enabled() && sprite->sortingLayerName() == demo::kLoadingScreenLayer && sprite->color().a > 0)
                drawn.push_back(sprite->gameObject().name());
        return drawn;
    }

    // The painted field the pitch on show brings (its tiles), null when it brings none.
    engine::GameObject* fieldOfThePitch() {
        auto* game = world->findObjectOfType<Soccer_TeamMain>();
        Soccer_TeamController* pitch = game ? game->_teamController.get() : nullptr;
        if (!pitch) return nullptr;
        for (engine::Transform* child : pitch->transform().children())
            if (child->gameObject().name() == "Background") return &child->gameObject();
        return nullptr;
    }
};

TEST_F(SoccerE2E, EqualTeamsOnEveryPitchWinAfterToAskPlusOnePitches) {
    GamePlayed game = play({});
    EXPECT_EQ(game.pitches, demo::games::soccer::kSoccerPitchesAfterFirst + 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 3);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Game end done!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Error, "No place for pitch"), 0);
    EXPECT_GT(soundStarts("tap"), 0) << "every player moved clicks";
    EXPECT_GT(soundStarts("good"), 0);
    EXPECT_EQ(soundStarts("bad"), 0);
    EXPECT_EQ(game.heartsLeft, 3);
    EXPECT_EQ(game.endVideo, "c1o9g.mp4");
    ASSERT_FALSE(game.scenesAfter.empty());
    EXPECT_EQ(game.scenesAfter.front(), "VideoPlayer");
    EXPECT_GE(game.scenesAfter.size(), 2u) << "continue goes on";
}

TEST_F(SoccerE2E, AWrongSideAndAnUnequalCheckCostLivesAndPlayersSentBackStillWin) {
    GamePlayed game = play({.wrongSides = 1, .unequalChecks = 1, .playersSentBack = 1});
    EXPECT_EQ(game.endVideo, "c1o9g.mp4");
    EXPECT_EQ(game.heartsLeft, 1);
    EXPECT_EQ(soundStarts("bad"), 2);
    EXPECT_EQ(log.count(engine::LogKind::Log, "Selected bad team! Try hard!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 3);
}

TEST_F(SoccerE2E, LivesRunOutOnUnequalChecksAndLateTapsAreIgnored) {
    GamePlayed game = play({.wrongSides = 1, .unequalChecks = 2});
    EXPECT_EQ(game.endVideo, "c1o9b.mp4");
    EXPECT_EQ(game.heartsLeft, 0);
    EXPECT_EQ(game.heartsAfterLateTaps, 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "End game bad!"), 1);
    EXPECT_EQ(log.count(engine::LogKind::Log, "MATCH DONE!"), 1) << "lost on the second pitch";
    EXPECT_LE(soundStarts("bad"), 2) << "the end silences the third, and late taps play nothing";
}

// The loading screen is up while the game's scene is built; the pitch must take the game's own field,
// not the loading screen's picture of the same name, which would then stay drawn over everything.
class SoccerEntryE2E : public SoccerE2E, public ::testing::WithParamInterface<bool> {};

TEST_P(SoccerEntryE2E, ThePitchShowsItsFieldWithNothingOfTheLoadingScreenOverIt) {
    if (GetParam()) {
        openFromChapterScreen(9);
    } else {
        ASSERT_TRUE(enterFromPlaylist("c1i9", "cap1game9"));
    }
    EXPECT_EQ(loadingScreenLeftDrawn(), std::vector<std::string>{});
    engine::GameObject* field = fieldOfThePitch();
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->transform().find("Tile0"), nullptr) << "the game's painted field, in tiles";
}

INSTANTIATE_TEST_SUITE_P(FromThePlaylistOrTheChapterScreen, SoccerEntryE2E, ::testing::Bool());

}  // namespace
