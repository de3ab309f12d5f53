// The first chapter's game menu as a child meets it at the end of the chapter's playlist, headless:
// a game button plays the game's introduction and then opens the game, a second tap while that
// loads changes nothing, the game's end video restarts it or goes on to the main menu, and the
// hover sound keeps quiet while the greeting plays. The chapter screen has a tile that opens the
// menu at any time, and "Înapoi" comes back to that tile marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/demo/capitol_scene.h"
#include "content/demo/games/game_menu/game_menu_driver.h"
#include "content/demo/games/game_menu/game_menu_scene.h"
#include "content/demo/tap.h"
#include "content/demo/voices/voice_clips.h"
#include "engine/platform/platform_services.h"
#include "src/games/game_menu/interface_clickable_objects_manager.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/sound/audible_sound.h"
#include "src/sound/sound_clip.h"
#include "src/sound/sound_manager.h"
#include "src/video/controls/player_button.h"
#include "src/video/fullscreen_player.h"
#include "src/video/movie_config.h"
#include "tests/e2e/support/game_road.h"

namespace {

using VimoUtils::Interface::CapitolInterface::CapitolInterface;
using VimoUtils::Interface::CapitolInterface::Element;
using VimoUtils::Interface::Navigation::Navigator;
using VimoUtils::Interface::Video::FullscreenPlayer;
using VimoUtils::Sound::SoundManager;
namespace menu = demo::games::game_menu;

// Starts every test inside the game menu, reached through the playlist, with the world already
// running. The tests then compare what the road has recorded in heard, scenes and log, so they
// depend on the order in which things happened as well as on the state at the end.
class GameMenuRoad : public e2etest::GameRoad {
protected:
    GameMenuRoad() : GameRoad(5) {}
    void SetUp() override {
        GameRoad::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the next line would use a world that may not have been built.
        if (HasFatalFailure()) return;
        const auto& assets = world->findService<engine::platform::PlatformServices>()->folders().assets;
        // The greeting's voice file stands for all the generated media. The skip returns from
        // SetUp, so the playlist is not walked without them.
        if (!std::filesystem::exists(demo::voices::voicePath(assets, "alege_jocul")))
            GTEST_SKIP() << "the demo media were not generated";
        runner->runFor(2);
        openMenuFromThePlaylist();
    }
    // As the road reaches it: chapter 1's playlist walked on to its last stop.
    void openMenuFromThePlaylist() { ASSERT_TRUE(enterFromPlaylist(menu::kGameMenuScene, menu::kGameMenuScene)); }
    // Dereferences the search result unchecked, so call it only while the menu scene is loaded.
    InterfaceClickableObjectsManager& manager() { return *world->findObjectOfType<InterfaceClickableObjectsManager>(); }
    // Gives the names of the sounds playing on the layer at this moment. The isPlaying filter
    // leaves out a sound that is listed but silent, so tests can compare the whole list and catch
    // one sound too many.
    std::vector<std::string> playingOn(const char* layer) {
        std::vector<std::string> names;
        for (const auto& sound : SoundManager::getInstance()->getAudibleSoundsByLayer(layer))
            if (sound->isPlaying()) names.push_back(sound->Sound()->Name());
        return names;
    }
};

TEST_F(GameMenuRoad, BackFromTheMenuMarksItsTileAndPlayOpensItAgain) {
    runner->runFor(1);
    menu::leaveGameMenu(*world);
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    runner->runFor(0.5);
    auto* screen = world->findObjectOfType<CapitolInterface>();
    engine::GameObject* tile = world->find(demo::kGameMenuTile);
    ASSERT_NE(tile, nullptr) << "the chapter screen shows the game menu's tile";
    // Coming back has to select the tile as well as draw a ring around it, because the play button
    // below works on the selected element.
    ASSERT_EQ(screen->ActiveELement(), tile->getComponent<Element>());
    engine::GameObject* ring = world->find("GameMarker");
    ASSERT_NE(ring, nullptr) << "the ring shows";
    EXPECT_EQ(ring->transform().position(), tile->transform().position());
    EXPECT_EQ(world->find("LessonMarker"), nullptr);

    // The tile is not tapped first, so this opens the menu only if the mark left by coming back
    // counts as a choice. The log line checked below would tell that nothing was marked.
    ASSERT_TRUE(demo::tapObject(*world, "PlayButton"));
    EXPECT_TRUE(settledIn(menu::kGameMenuScene));
    EXPECT_EQ(log.indexOf("No element marked to play."), -1);
}

TEST_F(GameMenuRoad, TheMenusTileOpensItFromTheChapterScreenAndItsGamesStillEndOnTheMainMenu) {
    // SetUp ended inside the menu, so the test goes out to the main menu and enters the chapter as
    // a child would, without a tile marked by coming back.
    ASSERT_TRUE(Navigator::getInstance().LoadLevel("Interface"));
    ASSERT_TRUE(stayingIn("Interface", 30));
    ASSERT_TRUE(demo::tapObject(*world, "cap1"));
    ASSERT_TRUE(settledIn("Interface_Capitol"));
    runner->runFor(1);
    ASSERT_TRUE(demo::tapObject(*world, demo::kGameMenuTile));
    // The tap is handled in the frames that follow, so the voice list is read only after them.
    runner->step(2);
    ASSERT_FALSE(heard.voice.empty());
    EXPECT_EQ(heard.voice.back(), "toate_jocurile") << "the tile says its name";
    ASSERT_TRUE(demo::tapObject(*world, "PlayButton"));
    ASSERT_TRUE(settledIn(menu::kGameMenuScene));

    runner->runFor(1);
    ASSERT_TRUE(menu::openGame(*world, 3));
    ASSERT_TRUE(settledIn("cap1game3", 60));
    // Ends the game at once instead of playing it; 1 is the good ending and 0 the bad one, as the
    // end video's name shows in the restart test.
    world->findObjectOfType<Scripts::Interface::MainGameScript>()->die(1);
    const std::vector<std::string> after = leaveEndVideo();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "Interface") << "the menu's games end on the main menu";
}

TEST_F(GameMenuRoad, EveryGameButtonPlaysItsIntroductionThenOpensItsGame) {
    for (const demo::games::GameFacts& game : demo::games::kGames) {
        SCOPED_TRACE(game.game);
        // The first pass is already in the menu from SetUp. Each later pass starts in the game
        // opened before it and has to walk the playlist again.
        if (world->scenes().activeSceneName() != menu::kGameMenuScene) openMenuFromThePlaylist();
        runner->runFor(1);
        ASSERT_TRUE(menu::openGame(*world, game.game));
        ASSERT_TRUE(settledIn("VideoPlayer"));
        // The configuration is read while the player's scene is up, since the introduction leads
        // on to the game by itself.
        const auto& config = *FullscreenPlayer::Instance()->config();
        // Game 4, for example, must be introduced by c1i4.mp4.
        EXPECT_EQ(config.targetMovie, "c1i" + std::to_string(game.game) + ".mp4");
        EXPECT_EQ(config.prevScene, "Interface");
        // Nobody presses a button here: the introduction runs to its end and opens the game, hence
        // the longer limit.
        ASSERT_TRUE(settledIn("cap1game" + std::to_string(game.game), 60));
    }
}

TEST_F(GameMenuRoad, AGameFromTheMenuRestartsFromItsEndVideoAndGoesOnToTheMainMenu) {
    for (const demo::games::GameFacts& game : demo::games::kGames) {
        const std::string n = std::to_string(game.game), scene = "cap1game" + n;
        SCOPED_TRACE(scene);
        if (world->scenes().activeSceneName() != menu::kGameMenuScene) openMenuFromThePlaylist();
        runner->runFor(1);
        ASSERT_TRUE(menu::openGame(*world, game.game));
        ASSERT_TRUE(settledIn(scene, 60));
        // Restart has to come first, because it returns to the same game, which can then be ended
        // a second time. Continue leaves for the main menu.
        for (const bool restart : {true, false}) {
            // The script is looked up again on each pass, because the restart has loaded the scene
            // anew.
            world->findObjectOfType<Scripts::Interface::MainGameScript>()->die(restart ? 1 : 0);
            ASSERT_TRUE(settledIn("VideoPlayer"));
            auto* player = FullscreenPlayer::Instance();
            // For game 4 the first pass expects c1o4g.mp4 and the second c1o4b.mp4.
            EXPECT_EQ(player->config()->targetMovie, "c1o" + n + (restart ? "g" : "b") + ".mp4");
            auto& button = restart ? player->restartButton : player->continueButton;
            // The buttons are not there from the video's first frame, so the click waits until the
            // one it needs is visible.
            ASSERT_TRUE(runner->runUntil([&] { return button->visible(); }, 10));
            button->click();
            ASSERT_TRUE(settledIn(restart ? scene : "Interface", 60));
        }
    }
}

TEST_F(GameMenuRoad, ATapWhileTheIntroductionLoadsIsIgnored) {
    runner->runFor(1);
    // Drops the scenes passed on the way to the menu, so that the exact comparison at the end sees
    // only what the two taps caused.
    scenes.clear();
    ASSERT_TRUE(menu::openGame(*world, 4));
    // The second tap must fall inside the load. Sent before the load begins, it would test
    // something else.
    ASSERT_TRUE(runner->runUntil([] { return Navigator::getInstance().isLoading(); }, 1));
    // True here means only that the button was tapped; the video checked below is still the one of
    // game 4.
    ASSERT_TRUE(menu::openGame(*world, 1));
    ASSERT_TRUE(settledIn("VideoPlayer"));
    EXPECT_EQ(FullscreenPlayer::Instance()->config()->targetMovie, "c1i4.mp4");
    ASSERT_TRUE(settledIn("cap1game4", 60));
    // The whole list is compared, so a late opening of game 1 would fail as an extra entry even if
    // game 4 came first.
    EXPECT_EQ(scenes, (std::vector<std::string>{"VideoPlayer", "cap1game4"}));
}

TEST_F(GameMenuRoad, HoverKeepsQuietWhileTheGreetingPlays) {
    ASSERT_TRUE(runner->runUntil([&] { return manager().greetingPlays(); }, 5));
    manager().OnClickableButtonEnterEvent(nullptr);
    runner->step();
    // The greeting plays on the effects layer too, so a hover sound would show up as a second name
    // beside it.
    EXPECT_EQ(playingOn(SoundManager::SFX), std::vector<std::string>{"alege_jocul"});

    ASSERT_TRUE(runner->runUntil([&] { return !manager().greetingPlays(); }, 10));
    // The same call as before, now with the greeting over. It shows that the earlier silence came
    // from the greeting and not from a handler that never sounds.
    manager().OnClickableButtonEnterEvent(nullptr);
    runner->step();
    EXPECT_EQ(playingOn(SoundManager::SFX), std::vector<std::string>{"tap"});
}

}  // namespace
