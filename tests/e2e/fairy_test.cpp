// The fairy game as a child meets it in the demo: from the chapter screen through its introduction
// into "cap1game4", the cards tapped through real taps, to the good or the bad end video.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/demo/games/fairy/fairy_driver.h"
#include "content/demo/games/fairy/fairy_scene.h"
#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/tap.h"
#include "engine/core/console_log.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "src/games/fairy/fairy_element.h"
#include "src/games/fairy/fairy_main.h"
#include "src/games/fairy/fairy_sort.h"
#include "src/gameutil/life_hud.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/visual/vimo_grayscale.h"
#include "tests/e2e/support/game_road.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using demo::games::fairy::fairyCardsInPlay;
using demo::games::fairy::fairySortIn;
using demo::games::fairy::tapFairyCard;
using VimoUtils::Interface::Video::FullscreenPlayer;

// Each test walks in through the menus, taps cards and reads the result from the sort, the hearts
// and the video player. enterTheGame comes first in every test, because sort and main are null
// until it has filled them. taps gets one entry for each ShapeClickEvent, so a tap the game
// ignored shows as a list that did not grow.
class FairyRoadTest : public e2etest::GameRoad {
protected:
    FairyRoadTest() : GameRoad(11, 1.0 / 30) {}
    void SetUp() override {
        // State is reset before the road is set up and again after it is torn down, so a test
        // neither inherits nor leaves game state.
        gametest::resetGameState();
        GameRoad::SetUp();
    }
    void TearDown() override {
        GameRoad::TearDown();
        gametest::resetGameState();
    }

    // Menu, chapter 1, its fourth game: the introduction plays, then the game opens.
    void enterTheGame() {
        openFromChapterScreen(4);
        // A fatal assertion inside the helper returns only from the helper. Without this check the
        // code below would look for the game in whatever scene the walk got stuck in.
        if (HasFatalFailure()) return;
        sort = fairySortIn(*world);
        ASSERT_TRUE(sort);
        main = world->find("FairyGame")->getComponent<FairyMain>();
        sort->ShapeClickEvent.add([this](bool good) { taps.push_back(good); });
    }
    // Waits up to five seconds of game time for the sort to take clicks, and gives false if it
    // does not.
    bool tapsOpen() {
        return runner->runUntil([&] { return sort->CanClick; }, 5);
    }
    // The three steps let the tap be carried through before the caller reads its effect.
    void tapCard(const FairyElement& card) {
        tapFairyCard(*world, card);
        runner->step(3);
    }
    // Gives an empty name while there is no player or it has no video yet, so it can be polled
    // during scene changes.
    std::string movie() {
        FullscreenPlayer* player = FullscreenPlayer::Instance();
        return player && player->config() ? player->config()->targetMovie : "";
    }
    // The name is checked as well as the scene, so another video in the player is not taken for
    // the end video.
    bool reachedEndVideo(const std::string& name) {
        return runner->runUntil([&] { return world->scenes().activeSceneName() == "VideoPlayer" && movie() == name; },
                                20);
    }
    int lives() const { return main->lifeHud->currentLifes(); }

    // Both point into the game's scene, so the tests read them before they wait for the end video.
    FairySort* sort = nullptr;
    FairyMain* main = nullptr;
    std::vector<bool> taps;
};

TEST_F(FairyRoadTest, AllGoodCardsWinAfterTheSoundWhileLateAndRepeatedTapsAreIgnored) {
    enterTheGame();
    // With a single level the fly-in branch below, which needs stepIndex at 2 or more, would not
    // be reached.
    ASSERT_GE(sort->toAsk, 2) << "this seed plays two levels at least";

    // A wrong card: the bad sound, a heart gone, the card grey; tapped again it does nothing.
    ASSERT_TRUE(tapsOpen());
    FairyElement& bad = *fairyCardsInPlay(*world, false).front();
    tapCard(bad);
    EXPECT_EQ(taps, std::vector<bool>{false});
    EXPECT_TRUE(main->_sManager->IsPlaying(main->elementBadSoundclip));
    EXPECT_EQ(lives(), 2);
    EXPECT_FALSE(bad.gameObject().getComponentsInChildren<VimoUtils::Visual::VIMOGrayscale>().empty());
    tapCard(bad);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(lives(), 2);

    int collected = 0;
    bool tappedDuringFlyIn = false;
    bool deadBeforeTheLastFlight = false;
    // Notes whether the game was already dead at the moment the sort reported that it was done.
    sort->OnGameDoneEvent.add([&] { deadBeforeTheLastFlight = main->gameIsDead; });
    // Each pass makes at most one tap and then lets time run on. The limit of 300 seconds turns a
    // game that gets stuck into a failure instead of an endless loop.
    while (!main->gameIsDead) {
        ASSERT_LT(world->time().time, 300);
        if (!sort->CanClick && sort->stepIndex >= 2 && sort->goodAnswers == 0 && !tappedDuringFlyIn) {
            // The second level's cards are on their way: a tap on one does nothing.
            runner->step(2);
            const std::size_t before = taps.size();
            tapCard(*fairyCardsInPlay(*world, true).front());
            EXPECT_EQ(taps.size(), before) << "a tap during the fly-in";
            tappedDuringFlyIn = true;
            continue;
        }
        if (sort->CanClick) {
            const auto good = fairyCardsInPlay(*world, true);
            ASSERT_FALSE(good.empty());
            tapCard(*good.front());
            EXPECT_TRUE(main->_sManager->IsPlaying(main->elementGoodSoundclip));
            ++collected;
        }
        runner->step();
    }
    EXPECT_EQ(collected, 5);
    EXPECT_TRUE(tappedDuringFlyIn);
    EXPECT_FALSE(deadBeforeTheLastFlight);
    // Three hearts less the first wrong card: the repeated tap and the one during the fly-in cost
    // nothing.
    EXPECT_EQ(lives(), 2);
    ASSERT_TRUE(reachedEndVideo("c1o4g.mp4"));

    // Continue: the chapter goes on with the next game's introduction.
    ASSERT_TRUE(runner->runUntil(
        [&] {
            auto* player = FullscreenPlayer::Instance();
            return player && player->continueButton && player->continueButton->visible();
        },
        20));
    FullscreenPlayer::Instance()->continueButton->click();
    EXPECT_TRUE(runner->runUntil(
        [&] {
            auto* player = FullscreenPlayer::Instance();
            return player && player->config() && player->config()->targetMovie == "c1i5.mp4";
        },
        30));
}

TEST_F(FairyRoadTest, ThreeWrongCardsLoseWithTheBadVideo) {
    enterTheGame();
    // Counts wrong taps, not passes. On a level without wrong cards i goes from 0 to -1 and the
    // loop brings it back to 0, so three wrong cards are still tapped.
    for (int i = 0; i < 3 && !main->gameIsDead; ++i) {
        ASSERT_TRUE(tapsOpen());
        const auto bad = fairyCardsInPlay(*world, false);
        if (bad.empty()) {  // a level of good cards only: take one and look again
            tapCard(*fairyCardsInPlay(*world, true).front());
            --i;
            continue;
        }
        tapCard(*bad.front());
    }
    EXPECT_TRUE(main->gameIsDead);
    EXPECT_EQ(lives(), 0);
    // Only the false entries are counted, as good cards may have been taken in between.
    EXPECT_EQ(std::count(taps.begin(), taps.end(), false), 3);
    ASSERT_TRUE(reachedEndVideo("c1o4b.mp4"));
}

}  // namespace
