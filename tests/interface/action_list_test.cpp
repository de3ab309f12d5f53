/*
 * Walks a chapter's list of interface actions, matches its entries to menu elements and checks the
 * navigation that each entry starts. The current chapter is static state of ActionList, set by the
 * chapter() helper. ProccessAction(false) runs the entry at currentIndex, and ProccessAction(true)
 * first moves on by one. A movie entry fills MovieConfig::lastInstance; outside a player scene it
 * also sends a navigation request, as game entries do. Scene changes take effect in
 * runner->step(), so tests step before they look at the active scene. The last tests cover how an
 * element is read from an action's type and name.
 */
#include "src/interface/playlist/action_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/interface/product_record/interface_action_name_parser.h"
#include "src/interface/product_record/virtual_element.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using namespace VimoUtils::Interface::InterfacePlayList;
using CapitolInterface::CapElementType;
using Events::NavigationParamsPtr;
using Events::NavigationTargetType;
using Video::MovieConfig;

class ActionListTest : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        registerScenes({"Interface", "VideoPlayer", "cap1game1", "DifficultySelector"});
        world->scenes().loadScene("Interface");
        // The step finishes loading, so that the handler is added to the event system of the
        // Interface scene.
        runner->step();
        auto system = Events::NavigationEventSystem::getInstance();
        // Records the requests sent through this scene's event system. After a change of scene
        // another system is in use and the list stops growing.
        system->addNavigationStartHandler([this](const NavigationParamsPtr& p) { requests.push_back(p); });
    }
    ActionList& chapter(std::vector<InterfaceAction> actions) {
        // The index has to be set before the pointer is followed, because currentChapter() gives
        // null when no list has that index.
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::move(actions));
        return *ActionList::currentChapter();
    }
    static std::vector<InterfaceAction> fourEntries() {
        return {{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                {ActionType::MOVIE, "cap1intro1", ActionSubType::GAME_INTRO},
                {ActionType::GAME, "cap1game1"},
                {ActionType::NONE, ""}};
    }
    std::vector<NavigationParamsPtr> requests;
};

TEST_F(ActionListTest, FourEntryPlaylistMatchesElementsAndWalksToTheInertEntry) {
    ActionList& list = chapter(fourEntries());
    VirtualElement lesson1(CapElementType::LESSON, 1), game1(CapElementType::GAME, 1);
    EXPECT_EQ(&list.getActionFromElement(&lesson1), &list.actions[0]);
    EXPECT_EQ(&list.getActionFromElement(&game1), &list.actions[1]);  // the introduction comes first

    // Selects index 1, the introduction, so the call with false below plays that movie and not the
    // game itself.
    list.setCurrentActionFromElement(&game1);
    list.ProccessAction(false);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "cap1intro1.mp4");
    // An introduction hides the player's controls, whereas a PART movie shows them.
    EXPECT_FALSE(MovieConfig::lastInstance->showControlUI);
    EXPECT_TRUE(MovieConfig::lastInstance->useActionListForNavigation);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->targetType, NavigationTargetType::MOVIE);
    EXPECT_EQ(navigator().currentNavParam, requests[0]);

    runner->step();  // the movie request loads the player at the end of the frame
    list.ProccessAction(true);
    ASSERT_EQ(requests.size(), 1u) << "the player scene has its own event system";

    // Moves from the game at index 2 to the inert entry at index 3. That entry starts nothing, so
    // the game requested by the call before is still the scene that the next step loads.
    list.ProccessAction(true);
    EXPECT_EQ(list.currentIndex, 3);
    runner->step();
    EXPECT_EQ(activeScene(), "cap1game1");
    EXPECT_EQ(navigator().currentNavParam->navigationTarget, "cap1game1");
}

TEST_F(ActionListTest, GameEntriesRequestTheirSceneOrTheDifficultyChoice) {
    ActionList& list =
        chapter({{ActionType::GAME, "cap1game1", ActionSubType::GAME_DIFICULTY}, {ActionType::JUMPER, "cap1game1"}});
    list.ProccessAction(false);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->targetType, NavigationTargetType::GAME_DIFICULTY);
    // The request names the game, while the scene that opens is the difficulty choice.
    EXPECT_EQ(requests[0]->navigationTarget, "cap1game1");
    runner->step();
    EXPECT_EQ(activeScene(), "DifficultySelector");
}

TEST_F(ActionListTest, PartMovieShowsControlsAndTheInertEntryDoesNothing) {
    ActionList& list = chapter(fourEntries());
    list.ProccessAction(false);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "cap1part1.mp4");
    EXPECT_TRUE(MovieConfig::lastInstance->showControlUI);
    EXPECT_TRUE(MovieConfig::lastInstance->skipable);
    EXPECT_TRUE(MovieConfig::lastInstance->useLoadingScreen);
    EXPECT_EQ(MovieConfig::lastInstance->type, Video::MovieType::NORMAL);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "Processing:cap1part1 - MOVIE - PART"));

    // The movie above has already sent a request; it has to go before the check that the inert
    // entry sends none.
    requests.clear();
    list.currentIndex = 3;
    list.ProccessAction(false);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(list.currentIndex, 3);
}

// Moving on from the last index finds no next entry. The list then steps back from 3 over the two
// NONE entries to the game at index 1, and loads the menu scene.
TEST_F(ActionListTest, EndOfListStepsBackOverInertEntriesAndReturnsToTheMenu) {
    world->scenes().loadScene("VideoPlayer");
    runner->step();
    ActionList& list = chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                                {ActionType::GAME, "cap1game1"},
                                {ActionType::NONE, ""},
                                {ActionType::NONE, ""}});
    list.currentIndex = 3;
    list.ProccessAction(true);
    EXPECT_EQ(list.currentIndex, 1);
    EXPECT_TRUE(log.has(engine::LogKind::Log, "Loading:Interface"));
    runner->step();
    EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(ActionListTest, WalkBeforeTheFirstEntryStartsAtTheFirstEntry) {
    ActionList& list = chapter(fourEntries());
    list.currentIndex = -1;
    // The index -1 stands before the list; with false the walk does not skip ahead but runs entry
    // 0.
    list.ProccessAction(false);
    EXPECT_EQ(list.currentIndex, 0);
    ASSERT_TRUE(MovieConfig::lastInstance);
    EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "cap1part1.mp4");
}

TEST_F(ActionListTest, MovieInsideTheVideoPlayerSwapsTheVideoInPlace) {
    // Both scene names have to be recognised as a player, where a movie is handed over directly
    // instead of through a request.
    for (const char* playerScene : {"VideoPlayer", "AndroidVideoPlayer"}) {
        registerScenes({playerScene});
        world->scenes().loadScene(playerScene);
        runner->step();
        // Fetched anew in each round, because the handler must sit on the event system of the
        // player scene just loaded.
        auto system = Events::NavigationEventSystem::getInstance();
        int takes = 0, playerRequests = 0;
        // The callback refers to variables of this round, so each round installs its own.
        StartupServices::get().playerTakeConfig = [&] { ++takes; };
        system->addNavigationStartHandler([&](const NavigationParamsPtr&) { ++playerRequests; });

        ActionList& list = chapter(fourEntries());
        list.ProccessAction(false);
        EXPECT_EQ(takes, 1) << playerScene;
        EXPECT_EQ(playerRequests, 0) << playerScene;
        EXPECT_FALSE(navigator().isLoading());
        EXPECT_EQ(MovieConfig::lastInstance->targetMovie, "cap1part1.mp4");
        // A load requested by mistake would take effect in this step, so the scene is checked
        // after it.
        runner->step();
        EXPECT_EQ(activeScene(), playerScene);
    }
}

TEST_F(ActionListTest, LookupsOutsideTheListAndUnknownElements) {
    ActionList& list = chapter(fourEntries());
    EXPECT_EQ(list.getActionAt(-1), nullptr);
    EXPECT_EQ(list.getActionAt(4), nullptr);
    EXPECT_EQ(list.getActionAt(2), &list.actions[2]);
    VirtualElement lesson7(CapElementType::LESSON, 7);
    // The inner catch checks the text and throws again, since EXPECT_THROW sees just the type and
    // needs the exception to reach it.
    EXPECT_THROW(
        {
            try {
                list.getActionFromElement(&lesson7);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Could not find action with same definition as element!");
                throw;
            }
        },
        std::exception);
    EXPECT_THROW(list.setCurrentActionFromElement(nullptr), std::exception);

    list.currentIndex = 9;
    // An index past the end is answered with the last entry, and NextAction reports that there is
    // nothing further.
    EXPECT_EQ(list.CurrentAction(), &list.actions[3]);
    EXPECT_FALSE(list.NextAction());
    list.Reset();
    EXPECT_TRUE(list.NextAction());
    // Reset goes back to index 0, so a single step forward arrives at 1.
    EXPECT_EQ(list.currentIndex, 1);

    ActionList::currentChapterIndex = 5;
    EXPECT_EQ(ActionList::currentChapter(), nullptr);
}

struct ParseCase {
    ActionType type;
    ActionSubType subType;
    const char* target;
    // When false, parseName has to return null, and elementType and id are not compared.
    bool hasElement;
    CapElementType elementType;
    int id;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. It shows the target in test output instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.target << '"'; }

class NameParserTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NameParserTest, ParsesElementFromTypeAndTrailingNumber) {
    const ParseCase& c = GetParam();
    InterfaceAction action(c.type, c.target, c.subType);
    auto element = action.parseName();
    ASSERT_EQ(element != nullptr, c.hasElement) << c.target;
    // Reached with null when no element was expected; the assertion above has already passed and
    // there is nothing to read.
    if (!element) return;
    EXPECT_EQ(element->getElementType(), c.elementType) << c.target;
    EXPECT_EQ(element->getElementID(), c.id) << c.target;
}

// The type and subtype choose the element: PART gives a lesson, the other visual entries a game,
// and a NONE type or NON_VISUAL subtype nothing. The id is the number at the very end of the name,
// so "cap1part10" gives 10, while "cap1game3intro" gives -1 because its digits are not last. The
// long run of nines comes back as 999999999, which still fits an int.
INSTANTIATE_TEST_SUITE_P(
    Names, NameParserTest,
    ::testing::Values(
        ParseCase{ActionType::MOVIE, ActionSubType::PART, "cap1part2", true, CapElementType::LESSON, 2},
        ParseCase{ActionType::MOVIE, ActionSubType::PART, "cap1part10", true, CapElementType::LESSON, 10},
        ParseCase{ActionType::GAME, ActionSubType::NONE, "cap1game3", true, CapElementType::GAME, 3},
        ParseCase{ActionType::MOVIE, ActionSubType::GAME_INTRO, "c1i3", true, CapElementType::GAME, 3},
        ParseCase{ActionType::MOVIE, ActionSubType::NONE, "cap1part2", true, CapElementType::GAME, 2},
        ParseCase{ActionType::JUMPER, ActionSubType::NONE, "Outro", true, CapElementType::GAME, -1},
        ParseCase{ActionType::GAME, ActionSubType::NONE, "cap1game3intro", true, CapElementType::GAME, -1},
        ParseCase{ActionType::GAME, ActionSubType::NONE, "", true, CapElementType::GAME, -1},
        ParseCase{ActionType::GAME, ActionSubType::NONE, "42", true, CapElementType::GAME, 42},
        ParseCase{ActionType::GAME, ActionSubType::NONE, "game99999999999", true, CapElementType::GAME, 999999999},
        ParseCase{ActionType::NONE, ActionSubType::PART, "cap1part2", false, CapElementType::GAME, 0},
        ParseCase{ActionType::MOVIE, ActionSubType::NON_VISUAL, "cap1part2", false, CapElementType::GAME, 0}));

TEST(InterfaceActionTest, TextFormAndSharedElementsMatch) {
    InterfaceAction part(ActionType::MOVIE, "cap1part2", ActionSubType::PART);
    EXPECT_EQ(part.ToString(), "cap1part2 - MOVIE - PART");
    InterfaceAction intro(ActionType::MOVIE, "cap1intro3", ActionSubType::GAME_INTRO);
    InterfaceAction game(ActionType::GAME, "cap1game3");
    // Both names end in 3 and both map to a game element, so the introduction and its game count
    // as the same element. This is what lets a game button select the introduction that stands
    // first in the list.
    EXPECT_TRUE(intro.parseName()->isSameElementMetadata(game.parseName().get()));
    EXPECT_FALSE(part.parseName()->isSameElementMetadata(nullptr));
}

}  // namespace
