/*
 * Drives the chapter screen, its elements, the chapter buttons and the button resolver in a
 * simulated world, and checks which element is marked, which scene becomes active and which
 * playlist entry is current. The chosen chapter lives in static ActionList state, so a test sets
 * it before building the screen, which picks its marked element as it opens. Playing goes through
 * the static MovieConfig, whose last instance is read back. Scene loads are only looked at after a
 * runner step. The button tests also record navigation requests, so they can check what was asked
 * for without waiting for a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "src/interface/capitol/cap_button.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/capitol/interface_indicator.h"
#include "src/interface/playlist/cap_button_resolver.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using CapitolInterface::CapElementType;
using CapitolInterface::Element;
using CapitolInterface::InterfaceIndicator;
using engine::LogKind;
using Events::NavigationParamsPtr;
using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using InterfacePlayList::InterfaceAction;
using VimoUtils::Events::MouseEventType;
using Screen = CapitolInterface::CapitolInterface;

class CapitolTest : public interfacetest::InterfaceFixture {
protected:
    // The scene names are registered before Menu is loaded, and the step lets that load finish.
    // Starting from Menu makes a later "Interface" proof that the code under test navigated there.
    void SetUp() override {
        InterfaceFixture::SetUp();
        registerScenes({"Menu", "Interface", "Interface_Capitol", "VideoPlayer"});
        world->scenes().loadScene("Menu");
        runner->step();
    }
    // Entry 0 belongs to lesson1, entries 1 and 2 (the intro movie and the game itself) both
    // belong to game1, and entry 3 belongs to lesson2. The tests rely on these positions, so a new
    // entry must not shift them.
    static std::vector<InterfaceAction> chapterOne() {
        return {{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                {ActionType::MOVIE, "cap1intro1", ActionSubType::GAME_INTRO},
                {ActionType::GAME, "cap1game1"},
                {ActionType::MOVIE, "cap1part2", ActionSubType::PART}};
    }
    // A chapter screen with one root per chapter: lesson1, game1, lesson2 and a decoration.
    Screen& buildScreen(int chapters = 1, bool skipNoneVisual = false) {
        auto& go = world->createObject("CapitolInterface");
        // The object stays inactive until the indicator, the chapter roots and skipNoneVisual are
        // set. Otherwise the screen could start with none of them in place.
        go.setActive(false);
        auto& screen = go.addComponent<Screen>();
        screen.skipNoneVisual = skipNoneVisual;
        auto& marker = world->createObject("Marker");
        auto& indicator = marker.addComponent<InterfaceIndicator>();
        // Slot 0 holds the lesson mark and slot 1 the game mark. Both are children of the marker,
        // so they travel with it.
        indicator.indicators[0].reset(&world->createObject("LessonMark", &marker.transform()));
        indicator.indicators[1].reset(&world->createObject("GameMark", &marker.transform()));
        screen.indicator.reset(&indicator);
        for (int c = 0; c < chapters; ++c) {
            auto& root = world->createObject("cap" + std::to_string(c + 1));
            root.setActive(false);
            // The x positions 1, 2 and 3 differ so that the marker's x alone tells which element
            // it stands on.
            addElement(root, "lesson1", CapElementType::LESSON, 1, {1, 0, 0});
            addElement(root, "game1", CapElementType::GAME, 1, {2, 0, 0});
            addElement(root, "lesson2", CapElementType::LESSON, 2, {3, 0, 0});
            // This child has no Element component and must not be counted: four children give
            // three elements.
            world->createObject("decoration", &root.transform());
            screen.capitols.emplace_back(&root);
        }
        go.setActive(true);
        runner->step();
        return screen;
    }
    void addElement(engine::GameObject& root, const char* name, CapElementType type, int id, engine::Vec3 at) {
        auto& e = world->createObject(name, &root.transform());
        e.transform().setPosition(at);
        e.addComponent<Element>(type, id);
    }
    engine::GameObject& markerObject() { return *world->find("Marker"); }
    // Gives an empty string when nothing is marked, so a failing comparison prints a name instead
    // of dereferencing null.
    std::string marked(const Screen& s) { return s.ActiveELement() ? s.ActiveELement()->gameObject().name() : ""; }
    // Adds a chapter and makes it the current one, using the index AddCapitol returns. A second
    // call therefore selects the newer chapter even if older ones are still in the list.
    ActionList& choose(std::vector<InterfaceAction> actions, int index = 0) {
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::move(actions));
        ActionList::currentChapter()->currentIndex = index;
        return *ActionList::currentChapter();
    }
};

TEST_F(CapitolTest, OpeningMarksTheElementOfTheCurrentEntry) {
    // Entry 2 is the game cap1game1, so the screen has to open on game1, at x 2, with the game
    // mark showing instead of the lesson mark.
    choose(chapterOne(), 2);
    auto& screen = buildScreen();
    EXPECT_EQ(screen.currentCapitolElements().size(), 3u);
    EXPECT_EQ(screen.lessonElements.size(), 2u);
    EXPECT_EQ(marked(screen), "game1");
    EXPECT_EQ(markerObject().transform().position().x, 2);
    EXPECT_FALSE(world->find("LessonMark"));
    EXPECT_TRUE(world->find("GameMark"));
}

TEST_F(CapitolTest, ClickMovesTheMarkerAndDoubleClickPlaysFromTheElementsFirstEntry) {
    auto& list = choose(chapterOne(), 0);
    auto& screen = buildScreen();
    EXPECT_EQ(marked(screen), "lesson1");
    auto* game = world->find("game1");
    screen.doElementClick(game, MouseEventType::CLICK);
    EXPECT_EQ(marked(screen), "game1");
    EXPECT_TRUE(world->find("GameMark"));
    // Moving the pointer over an element is not a choice, so the marker has to stay on game1.
    screen.doElementClick(world->find("lesson2"), MouseEventType::ENTER);
    EXPECT_EQ(marked(screen), "game1");

    screen.doElementClick(game, MouseEventType::DOUBLE_CLICK);
    // The index becomes 1, not 2: game1 covers entries 1 and 2, and playing starts from the first
    // of them, the intro movie.
    EXPECT_EQ(list.currentIndex, 1);
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "cap1intro1.mp4");
    runner->step();
    EXPECT_EQ(activeScene(), "VideoPlayer");
}

TEST_F(CapitolTest, NoChapterChosenReturnsToTheMainMenu) {
    // With one chapter in the list only index 0 is valid. -1 stands for no choice and 1 is just
    // past the end.
    for (int index : {-1, 1}) {
        // Without clearing, the second round would hold two chapters and index 1 would be valid.
        ActionList::Clear();
        ActionList::AddCapitol(chapterOne());
        ActionList::currentChapterIndex = index;
        // Emptied so that the second round cannot pass on the error logged in the first.
        log.clear();
        buildScreen();
        EXPECT_TRUE(log.has(LogKind::Error, "No chapter to show")) << index;
        runner->step();
        EXPECT_EQ(activeScene(), "Interface") << index;
        world->scenes().loadScene("Menu");
        runner->step();
    }
}

TEST_F(CapitolTest, PlayWithNothingMarkedReturnsToTheMainMenu) {
    // The entry asks for part 9, but the screen only has lessons 1 and 2, so no element matches
    // and playing has nothing to start from.
    choose({{ActionType::MOVIE, "cap1part9", ActionSubType::PART}});
    auto& screen = buildScreen();
    EXPECT_EQ(screen.ActiveELement(), nullptr);
    screen.handlePlay(nullptr, MouseEventType::CLICK);
    EXPECT_TRUE(log.has(LogKind::Error, "No element marked to play."));
    runner->step();
    EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(CapitolTest, NonVisualEntriesAreSkippedWhenChoosingTheMarkedElement) {
    InterfaceAction nonVisual(ActionType::MOVIE, "cap1extra", ActionSubType::NON_VISUAL);
    // Starts on entry 1 with non-visual entries at 1 and 2. The skip runs forward but stops on the
    // last entry, so currentIndex ends at 2 and not at 3.
    auto& tail = choose({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, nonVisual, nonVisual}, 1);
    EXPECT_EQ(buildScreen(1, true).ActiveELement(), nullptr) << "non-visual entries up to the end mark nothing";
    EXPECT_EQ(tail.currentIndex, 2);

    world->scenes().loadScene("Menu");
    runner->step();
    ActionList::Clear();
    // Here a visible entry follows: the skip goes from 0 to 1, and cap1part2 marks lesson2.
    choose({nonVisual, {ActionType::MOVIE, "cap1part2", ActionSubType::PART}}, 0);
    EXPECT_EQ(marked(buildScreen(1, true)), "lesson2");
}

TEST_F(CapitolTest, EmptyPlaylistMarksTheFirstLesson) {
    // The chapter exists but has no entries, so index 0 names nothing and the screen falls back to
    // the first lesson. This differs from having no chapter, which leaves the screen.
    choose({});
    EXPECT_EQ(marked(buildScreen()), "lesson1");
}

TEST_F(CapitolTest, BackButtonAndEscapeReturnToTheMainMenu) {
    choose(chapterOne());
    auto& screen = buildScreen();
    // Pressing down alone must not navigate; only the completed click does.
    screen.handleGoBack(nullptr, MouseEventType::DOWN);
    runner->step();
    EXPECT_EQ(activeScene(), "Menu");
    screen.handleGoBack(nullptr, MouseEventType::CLICK);
    runner->step();
    EXPECT_EQ(activeScene(), "Interface");

    world->scenes().loadScene("Menu");
    runner->step();
    choose(chapterOne());
    buildScreen();
    engine::Input::of(*world).key(engine::KeyCode::Escape, true);
    // Two steps leave one for the key press to be noticed and one for the scene load it asks for.
    runner->step();
    runner->step();
    EXPECT_EQ(activeScene(), "Interface");
}

// Adds a listener that keeps each navigation request, so a test can count requests and see that an
// ignored event made none.
class CapButtonTest : public CapitolTest {
protected:
    void SetUp() override {
        CapitolTest::SetUp();
        Events::NavigationEventSystem::getInstance()->addNavigationStartHandler(
            [this](const NavigationParamsPtr& p) { requests.push_back(p); });
    }
    // The object's name is the button's input: "cap3" opens the third chapter, "intro" the
    // introduction video.
    CapButton& button(const char* name) { return world->createObject(name).addComponent<CapButton>(); }
    std::vector<NavigationParamsPtr> requests;
};

TEST_F(CapButtonTest, ChapterButtonChoosesItsPlaylistFromTheStart) {
    for (int i = 0; i < 3; ++i) ActionList::AddCapitol(chapterOne());
    // Leaves the chapter as if it had been played to its last entry, so the 0 expected below shows
    // that the click rewinds it. Button number 3 maps to index 2.
    ActionList::chapterAt(2)->currentIndex = 3;
    button("cap3").HandleMouseEvent(nullptr, MouseEventType::CLICK);
    EXPECT_EQ(ActionList::currentChapterIndex, 2);
    EXPECT_EQ(ActionList::chapterAt(2)->currentIndex, 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->targetType, NavigationTargetType::CAPITOL);
    runner->step();
    EXPECT_EQ(activeScene(), "Interface_Capitol");
}

TEST_F(CapButtonTest, IntroButtonRequestsTheIntroductionVideo) {
    CapButton::isIntroOffline = true;
    button("intro").openCap();
    // The flag is static, so it is put back before the first assertion that could end the test
    // early and leave it set for others.
    CapButton::isIntroOffline = false;
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "intro.mp4");
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetScene, "Interface");
    EXPECT_EQ(Video::MovieConfig::lastInstance->type, Video::MovieType::PACKAGED_ASSETS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->targetType, NavigationTargetType::MOVIE);
}

TEST_F(CapButtonTest, ButtonWithoutChapterNumberOpensNothing) {
    // "capx" has no number to read and is reported in the log. The second button has a valid name
    // but only gets a mouse-up, which is not a click.
    button("capx").openCap();
    button("cap3").HandleMouseEvent(nullptr, MouseEventType::UP);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(log.has(LogKind::Error, "capx"));
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
}

TEST_F(CapitolTest, ElementResolvesItsKindAndNumberFromItsName) {
    struct Case {
        const char* name;
        CapElementType type;
        int id;
    };
    // All start as lesson 7, so whatever differs afterwards was read from the name. "gameX" has a
    // kind but no number, so it becomes a game and keeps the 7.
    for (const Case& c : {Case{"lesson3", CapElementType::LESSON, 3}, Case{"Joc_2", CapElementType::GAME, 2},
                          Case{"PartGame5", CapElementType::GAME, 5}, Case{"gameX", CapElementType::GAME, 7}}) {
        auto& e = world->createObject(c.name).addComponent<Element>(CapElementType::LESSON, 7);
        // A one-time request: the next step resolves the name and clears the flag.
        e.tryToResolve = true;
        runner->step();
        EXPECT_EQ(e.type, c.type) << c.name;
        EXPECT_EQ(e.ElementID, c.id) << c.name;
        EXPECT_FALSE(e.tryToResolve);
    }
}

TEST_F(CapitolTest, ResolverAlternatesLessonsAndGamesInNumberOrder) {
    auto& root = world->createObject("root");
    root.setActive(false);
    // Created out of order on purpose: sorted by number they become lesson 1, game 1, lesson 2 and
    // game 2, whatever their order under the root.
    for (const char* n : {"3", "1", "x", "2", "4"}) world->createObject(n, &root.transform());
    root.addComponent<InterfacePlayList::CapButtonResolver>();
    root.setActive(true);
    runner->step();
    // The resolver removes itself once its work is done.
    EXPECT_EQ(root.getComponent<InterfacePlayList::CapButtonResolver>(), nullptr);
    auto element = [&](const char* n) { return root.transform().find(n)->gameObject().getComponent<Element>(); };
    // A child whose name is not a number gets no Element.
    EXPECT_EQ(element("x"), nullptr);
    struct Expect {
        const char* name;
        CapElementType type;
        int id;
    };
    for (const Expect& e : {Expect{"1", CapElementType::LESSON, 1}, Expect{"2", CapElementType::GAME, 1},
                            Expect{"3", CapElementType::LESSON, 2}, Expect{"4", CapElementType::GAME, 2}}) {
        ASSERT_NE(element(e.name), nullptr) << e.name;
        EXPECT_EQ(element(e.name)->type, e.type) << e.name;
        EXPECT_EQ(element(e.name)->ElementID, e.id) << e.name;
    }
}

}  // namespace
