// The pieces around a game that move the child on: the difficulty choice, the score scene's
// buttons and the close buttons.
#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "src/interface/game/dificulty_level.h"
#include "src/interface/game/dificulty_selector.h"
#include "src/interface/game/game_close_button.h"
#include "src/interface/game/game_control.h"
#include "src/interface/game/product_game_close_button.h"
#include "tests/interface/game/support/game_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using MouseEventType = VimoUtils::Events::MouseEventType;
using Events::NavigationTargetType;

// Drives the controls around a game by calling their handlers directly, then checks the playlist
// index, the navigation requests and the scene that opens. The handlers share the navigator, and
// several tests keep it busy with a loading screen to see whether input is refused. Others repeat
// a click or an exit to show that it takes effect once. A frame has to run before a requested
// scene becomes active, so the scene checks follow a step or runUntilIdle.
class GameNavigationTest : public gametest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerScenes({"Interface", "Interface_Capitol", "cap1game2", "cap2game3"});
    }
};

class DifficultyTest : public GameNavigationTest {
protected:
    // The playlist is set up before the scene is entered, and both buttons are assigned while the
    // scene is built, so the selector is complete when a test clicks. The first two entries name
    // the same scene: index 0 stands for the choice, index 1 for the game it leads to.
    void SetUp() override {
        GameNavigationTest::SetUp();
        list = &playChapter({{ActionType::GAME, "cap1game2", ActionSubType::GAME_DIFICULTY},
                             {ActionType::GAME, "cap1game2"},
                             {ActionType::MOVIE, "c1l3", ActionSubType::PART}},
                            0);
        enterScene("DifficultySelector", [this](engine::World& w) {
            selector = &w.createObject("Selector").addComponent<DificultySelector>();
            selector->medieButton = &w.createObject("Medie");
            selector->mareButton = &w.createObject("Mare");
        });
    }
    engine::GameObject* medie() const { return selector->medieButton.get(); }
    engine::GameObject* mare() const { return selector->mareButton.get(); }

    // Both pointers are set in SetUp and refer to objects owned elsewhere, the playlist and the
    // scene.
    InterfacePlayList::ActionList* list = nullptr;
    DificultySelector* selector = nullptr;
};

TEST_F(DifficultyTest, TheChoiceSetsTheLevelAndOpensTheNextGameOnce) {
    for (const auto& [pick, level] : {std::pair{0, 0}, std::pair{1, 1}}) {
        SCOPED_TRACE(level);
        // Starts from the opposite level, 1 for an expected 0 and 0 for an expected 1, so the
        // check cannot pass on a value that was there already.
        DificultyLevel::SelectedDifficulty = 1 - level;
        list->currentIndex = 0;
        // The selector is reused for the second pass, so its latch, the index and the recorded
        // requests are put back by hand.
        selector->clicked = false;
        requests.clear();
        engine::GameObject* button = pick == 0 ? medie() : mare();
        selector->dificultySelect(button, MouseEventType::CLICK);
        selector->dificultySelect(button, MouseEventType::CLICK);
        // A third click, on the other button, would flip the level if the latch covered just
        // repeated clicks on the same one.
        selector->dificultySelect(pick == 0 ? mare() : medie(), MouseEventType::CLICK);
        EXPECT_EQ(DificultyLevel::SelectedDifficulty, level);
        EXPECT_EQ(list->currentIndex, 1);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]->targetType, NavigationTargetType::GAME);
        EXPECT_EQ(requests[0]->navigationTarget, "cap1game2");
    }
    runner->step();
    EXPECT_EQ(activeScene(), "cap1game2");
}

TEST_F(DifficultyTest, OtherPointerEventsAndClicksDuringALoadAreIgnored) {
    selector->dificultySelect(medie(), MouseEventType::DOWN);
    EXPECT_FALSE(selector->clicked);
    // The loading screen keeps the navigator busy after LoadLevel, which is the condition the next
    // click has to meet.
    installLoadingScreenTemplate();
    navigator().LoadLevel("Interface");
    selector->dificultySelect(mare(), MouseEventType::CLICK);
    // The latch stays open after a refused click, so a choice is still possible later.
    EXPECT_FALSE(selector->clicked);
    EXPECT_EQ(list->currentIndex, 0);
    EXPECT_TRUE(requests.empty());
}

TEST_F(GameNavigationTest, ScoreSceneContinuesToTheChapterScreenAndRestartsTheRecordedGame) {
    struct Case {
        int cap, game;
        bool restart;
        const char* scene;
    };
    // Chapter 2, game 3 restarts as cap2game3. With 0 and 0 no game is recorded, so restart falls
    // back to the chapter screen, just as continue does.
    for (const Case c : {Case{2, 3, false, "Interface_Capitol"}, Case{2, 3, true, "cap2game3"},
                         Case{0, 0, true, "Interface_Capitol"}}) {
        SCOPED_TRACE(c.scene);
        GameControl::lastOutroCapIndex = c.cap;
        GameControl::lastOutroGameIndex = c.game;
        enterScene("Outro");
        auto& control = addTo<GameControl>("GameControl");
        // Plants a GAME request so that the CAPITOL found after the click must have been put there
        // by the handler, for restart as well as for continue.
        navigator().currentNavParam = Events::makeNavigationRequest(NavigationTargetType::GAME, "cap2game3");
        (control.*(c.restart ? &GameControl::doRestartClick : &GameControl::doContinueClick))(nullptr,
                                                                                              MouseEventType::OVER);
        // Gives a wrongly accepted OVER event the frame it would need to change scene.
        runner->step();
        EXPECT_EQ(activeScene(), "Outro") << "only clicks act";
        (control.*(c.restart ? &GameControl::doRestartClick : &GameControl::doContinueClick))(nullptr,
                                                                                              MouseEventType::CLICK);
        EXPECT_EQ(navigator().currentNavParam->targetType, NavigationTargetType::CAPITOL);
        runner->step();
        EXPECT_EQ(activeScene(), c.scene);
    }
}

TEST_F(GameNavigationTest, ProductCloseButtonLeavesForTheMainMenuOnce) {
    installLoadingScreenTemplate();
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "click");
        enterScene("cap2game3");
        auto& close = addTo<Scripts::Interface::GameCloseButton>("Close");
        runner->step();
        if (byKey) {
            // The step sits inside this block so that it runs while the scripted key press still
            // exists.
            engine::InputScript keys(*world, kStep);
            keys.pressKey(1, engine::KeyCode::Escape);
            runner->step();
        } else {
            close.handleCloseGame(&close.gameObject(), MouseEventType::CLICK);
        }
        // Leaving clears canExit, which is what stops a second exit.
        EXPECT_FALSE(close.canExit);
        EXPECT_EQ(navigator().sceneToLoad(), "Interface");
        // Lets the load finish, so the second pass does not begin with a busy navigator that would
        // refuse the key.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(activeScene(), "Interface");
    }
}

TEST_F(GameNavigationTest, ProductCloseButtonWaitsWhileTheNavigatorIsBusy) {
    installLoadingScreenTemplate();
    enterScene("cap2game3");
    auto& close = addTo<Scripts::Interface::GameCloseButton>("Close");
    navigator().LoadLevel("cap1game2");
    close.handleCloseGame(nullptr, MouseEventType::CLICK);
    // A refused click must not use up the single exit: canExit stays true and the load already
    // under way keeps its target.
    EXPECT_TRUE(close.canExit);
    EXPECT_EQ(navigator().sceneToLoad(), "cap1game2");
}

TEST_F(GameNavigationTest, FrameworkCloseButtonStepsBackOverInertEntriesToTheChapterScreen) {
    struct Case {
        int from, to;
    };
    // From 3 the step back passes the NONE entries at 2 and 1 and lands on 0. From 4 the entry
    // just before is a game, so it stops at 3. From 0 there is nothing earlier and the index
    // stays.
    for (const Case c : {Case{3, 0}, Case{4, 3}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.from);
        auto& list = playChapter({{ActionType::MOVIE, "c1l1", ActionSubType::PART},
                                  {ActionType::NONE, ""},
                                  {ActionType::NONE, ""},
                                  {ActionType::GAME, "cap1game2"},
                                  {ActionType::GAME, "cap2game3"}},
                                 c.from);
        enterScene("cap2game3");
        auto& close = addTo<GameCloseButton>("Close");
        close.handleCloseGame(nullptr, MouseEventType::CLICK);
        // A second exit right after the click must change nothing. Starting at 4, another step
        // back would end at 0 instead of 3, and a second request would be counted.
        close.doExit();
        EXPECT_EQ(list.currentIndex, c.to);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]->targetType, NavigationTargetType::CAPITOL);
        runner->step();
        EXPECT_EQ(activeScene(), "Interface_Capitol");
    }
}

}  // namespace
