// A chapter playlist reaches a game; winning and losing show the end videos, whose restart and
// continue buttons play the game again or go on to the main menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/demo/game_scenes.h"
#include "content/demo/games/kitchen/kitchen_scene.h"
#include "content/demo/tap.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/render/text_mesh.h"
#include "src/events/mouse_event_type.h"
#include "src/interface/game/dificulty_level.h"
#include "src/interface/game/dificulty_selector.h"
#include "src/interface/game/game_control.h"
#include "src/interface/game/product_game_close_button.h"
#include "src/interface/game/product_main_game_script.h"
#include "src/interface/navigation/navigator.h"
#include "src/interface/playlist/action_list.h"
#include "src/interface/product_record/virtual_element.h"
#include "src/video/movie_config.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using Video::MovieConfig;
using MouseEventType = VimoUtils::Events::MouseEventType;

// Plays each described video for half a second; a playlist video then moves the walk on, except
// for a game's end video, which waits for restart or continue.
class StandInPlayer : public engine::Component {
public:
    // Static, because every visit to "VideoPlayer" builds a new player while the list has to cover
    // the whole test. SetUp clears it for the same reason.
    static inline std::vector<std::string> played;

    // Both buttons use the player's own copy of the description, as the shared one is already gone
    // by then.
    void restart() { Navigation::Navigator::getInstance().LoadLevel(config_.prevScene); }
    void doContinue() { Navigation::Navigator::getInstance().LoadLevel(config_.targetScene); }

protected:
    // Takes the description over and clears the shared one, so whoever opens "VideoPlayer" must
    // have set it first. A test that wants to read MovieConfig::lastInstance has to do so before
    // this scene is up.
    void start() override {
        config_ = *MovieConfig::lastInstance;
        MovieConfig::lastInstance.reset();
        played.push_back(config_.targetMovie);
        invoke([this] { videoDone(); }, 0.5);
    }

private:
    // Without a playlist the video goes straight to its target scene. Otherwise the walk's current
    // action decides: after "c1i1" it is a movie, so the walk moves on to the game, while after
    // "c1o1g" it is still the game, so the player stays and waits for a button.
    void videoDone() {
        ActionList* chapter = ActionList::currentChapter();
        if (!config_.useActionListForNavigation || !chapter) {
            doContinue();
            return;
        }
        const auto* action = chapter->CurrentAction();
        if (action && action->type == ActionType::GAME && action->subType != ActionSubType::NONE_BLOCKING_OUTRO) return;
        chapter->ProccessAction(true);
    }

    MovieConfig config_;
};

// A game without rules of its own: the test ends it, won or lost, as often as it likes.
class EndingGame : public Scripts::Interface::MainGameScript {};

class GameEndVideoTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StandInPlayer::played.clear();
        registerScenes({"Interface", "Interface_Capitol"});
        world->scenes().registerScene(
            "VideoPlayer", [](engine::World& w) { w.createObject("FullscreenPlayer").addComponent<StandInPlayer>(); });
        world->scenes().registerScene(demo::games::kitchen::kKitchen.scene, demo::games::kitchen::buildKitchenScene);
        // Game 1 without its own rules keeps this road about the ends alone.
        world->scenes().registerScene("cap1game1",
                                      [](engine::World& w) { w.createObject("Game").addComponent<EndingGame>(); });
        installLoadingScreenTemplate();
        enterScene("Interface_Capitol");
    }
    // Looked up anew at each call, because a restart builds another game. Call it only while the
    // scene holds one, as the result is not checked for null.
    EndingGame& game() { return *world->findObjectOfType<EndingGame>(); }
    StandInPlayer& player() { return *world->findObjectOfType<StandInPlayer>(); }
    // The scene's name alone is not enough: the navigator must also have finished loading before a
    // test goes on to its next move.
    bool reach(const std::string& scene, double limit = 10) {
        return runner->runUntil([&] { return activeScene() == scene && !navigator().isLoading(); }, limit);
    }
};

TEST_F(GameEndVideoTest, PlaylistReachesTheGameAndTheEndVideosRestartOrContinue) {
    // The demo's first chapter: a lesson, game 1's introduction, game 1.
    ActionList::currentChapterIndex = ActionList::AddCapitol({{ActionType::MOVIE, "c1l1", ActionSubType::PART},
                                                              {ActionType::MOVIE, "c1i1", ActionSubType::GAME_INTRO},
                                                              {ActionType::GAME, "cap1game1"},
                                                              {ActionType::MOVIE, "c1l2", ActionSubType::PART}});
    ActionList& chapter = *ActionList::currentChapter();
    // The walk starts from game 1 and not from the chapter's beginning. It stands on the game's
    // introduction, which is why "c1i1.mp4" is the first video played and the lesson "c1l1" does
    // not appear.
    const InterfacePlayList::VirtualElement game1(CapitolInterface::CapElementType::GAME, 1);
    chapter.setCurrentActionFromElement(&game1);
    // With false the action the walk stands on is run; the player passes true to go on to the next
    // one.
    chapter.ProccessAction(false);
    ASSERT_TRUE(reach("cap1game1"));
    EXPECT_EQ(StandInPlayer::played, std::vector<std::string>{"c1i1.mp4"});

    // 1 ends the game as won and 0 as lost, which shows in the last letter of the video's name, g
    // or b. The description is read here at once, because the player clears it when it starts.
    game().die(1);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "c1o1g.mp4");
    EXPECT_EQ(MovieConfig::lastInstance->prevScene, "cap1game1");
    EXPECT_TRUE(MovieConfig::lastInstance->showRestartAndContinue);
    EXPECT_EQ(navigator().sceneToLoad(), "VideoPlayer");
    // Had this call counted, the bad video "c1o1b.mp4" would have replaced the good one checked
    // below.
    game().die(0);  // the game has ended: no second end
    ASSERT_TRUE(reach("VideoPlayer"));
    EXPECT_EQ(StandInPlayer::played.back(), "c1o1g.mp4");
    // Four times the half second a video lasts here, so a player that moved on by itself would be
    // gone.
    runner->runFor(2);
    EXPECT_EQ(activeScene(), "VideoPlayer") << "the end video waits for restart or continue";
    // Counted from zero, 2 is the game's own entry: the walk has not gone on to "c1l2".
    EXPECT_EQ(chapter.currentIndex, 2);

    player().restart();
    ASSERT_TRUE(reach("cap1game1"));
    // The restarted scene holds a new game, which can be ended again, this time as lost.
    EXPECT_FALSE(game().gameIsDead);
    game().die(0);
    ASSERT_TRUE(reach("VideoPlayer"));
    EXPECT_EQ(StandInPlayer::played.back(), "c1o1b.mp4");

    player().doContinue();
    ASSERT_TRUE(reach("Interface"));
    // Continue went to the main menu, and no further video of the chapter was played on the way.
    EXPECT_EQ(StandInPlayer::played, (std::vector<std::string>{"c1i1.mp4", "c1o1g.mp4", "c1o1b.mp4"}));
}

TEST_F(GameEndVideoTest, DifficultySceneOpensTheGameThatFollowsAndTheScoreSceneRestartsIt) {
    world->scenes().registerScene("DifficultySelector", demo::buildDifficultySelector);
    world->scenes().registerScene("Outro", demo::buildOutro);
    // Both entries name the same scene. The first, marked GAME_DIFICULTY, opens the selector, and
    // the second opens the game once a level is chosen.
    ActionList::currentChapterIndex = ActionList::AddCapitol(
        {{ActionType::GAME, "cap1game2", ActionSubType::GAME_DIFICULTY}, {ActionType::GAME, "cap1game2"}});
    ActionList::currentChapter()->ProccessAction(false);
    ASSERT_TRUE(reach("DifficultySelector"));
    auto* selector = world->findObjectOfType<DificultySelector>();
    ASSERT_NE(selector, nullptr);
    selector->dificultySelect(selector->mareButton.get(), MouseEventType::CLICK);
    ASSERT_TRUE(reach("cap1game2"));
    EXPECT_EQ(DificultyLevel::SelectedDifficulty, 1);

    // A star-scored game of chapter 1 ended with 5 of 6 right: three stars.
    StarsScoreHelper::LastScore = 83;
    // Chapter 1 and game 2 lead the restart button back to "cap1game2". They and the score are set
    // before "Outro" is loaded, since no game has ended here to set them.
    GameControl::lastOutroCapIndex = 1;
    GameControl::lastOutroGameIndex = 2;
    navigator().LoadLevel("Outro");
    ASSERT_TRUE(reach("Outro"));
    // 5 of 6 is 83.3 percent, stored as 83, yet the text shows 100, the full score that goes with
    // three stars.
    EXPECT_EQ(world->find("Score")->getComponent<engine::TextMesh>()->text(), "Scor: 100 din 100");
    auto* control = world->findObjectOfType<GameControl>();
    control->doRestartClick(control->restartButton.get(), MouseEventType::CLICK);
    ASSERT_TRUE(reach("cap1game2"));
}

TEST_F(GameEndVideoTest, TheDifficultySceneIsLeftByItsCloseButtonOrEscapeLikeAGame) {
    world->scenes().registerScene("DifficultySelector", demo::buildDifficultySelector);
    // Each way out is a function, so both go through the same checks. A failed assertion inside
    // one ends only that function, and the wait for "Interface" then tells whether the scene was
    // left.
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"tap", [&] { ASSERT_TRUE(demo::tapObject(*world, "Close")); }},
        {"Escape",
         [&] {
             engine::InputScript script(*world, kStep);
             script.pressKey(1, engine::KeyCode::Escape);
             // The script lives only as long as this function, so the steps that deliver the key
             // are run here.
             runner->step(2);
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // A fresh chapter for each way, so that the index checked at the end does not depend on
        // the round before.
        ActionList::currentChapterIndex = ActionList::AddCapitol(
            {{ActionType::GAME, "cap1game2", ActionSubType::GAME_DIFICULTY}, {ActionType::GAME, "cap1game2"}});
        ActionList::currentChapter()->ProccessAction(false);
        ASSERT_TRUE(reach("DifficultySelector"));
        leave();
        ASSERT_TRUE(reach("Interface"));
        // 0 is the difficulty entry; opening the game would have moved the walk to 1.
        EXPECT_EQ(ActionList::currentChapter()->currentIndex, 0) << "no game was opened";
    }
}

TEST_F(GameEndVideoTest, CloseButtonOfAGameLeavesForTheMainMenu) {
    enterScene(demo::games::kitchen::kKitchen.scene, demo::games::kitchen::buildKitchenScene);
    // One step lets the new scene's components start before its close button is used.
    runner->step();
    auto* close = world->findObjectOfType<Scripts::Interface::GameCloseButton>();
    ASSERT_NE(close, nullptr);
    // The handler is called directly, with the button's own object as the one clicked, so this
    // checks where closing leads and not the tap itself.
    close->handleCloseGame(&close->gameObject(), MouseEventType::CLICK);
    ASSERT_TRUE(reach("Interface"));
}

}  // namespace
