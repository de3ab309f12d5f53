/*
 * Checks that taps at world positions travel through the camera, colliders and mouse events to the
 * handlers of the interface. The fixture keeps one camera alive across scenes and plays scripted
 * taps through it, and each test then looks at the resulting selection, movie, chapter or active
 * scene. Components need a step after creation before a tap can reach them. Buttons of the user
 * interface are the exception, since they answer to their own click event, and the last test
 * covers the colliders given to resolved elements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_script.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "src/events/mouse_event_proccessor.h"
#include "src/events/mouse_event_system.h"
#include "src/interface/capitol/cap_button.h"
#include "src/interface/capitol/capitol_interface.h"
#include "src/interface/capitol/element.h"
#include "src/interface/game/debug/debug_scene_button.h"
#include "src/interface/navigation/scene_loader_button.h"
#include "src/interface/playlist/cap_button_resolver.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using CapitolInterface::CapElementType;
using CapitolInterface::Element;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using Screen = CapitolInterface::CapitolInterface;

// Taps at world points through the main camera reach the interface's handlers.
class PointerWiringTest : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        registerScenes({"Menu", "Interface", "Interface_Capitol", "VideoPlayer"});
        world->scenes().loadScene("Menu");
        runner->step();
        auto& cameraObject = world->createObject("Main Camera");
        camera = &cameraObject.addComponent<engine::Camera>();
        // The script converts points through this camera at tap time, so it must survive the scene
        // changes that the taps cause.
        world->keepAcrossScenes(cameraObject);
        script = std::make_unique<engine::InputScript>(*world, kStep);
        script->setWorldToScreen([this](engine::Vec3 p) { return camera->worldToScreenPoint(p).xy(); });
    }
    void TearDown() override {
        // The script was built on the world, so it is released before the base fixture tears down.
        script.reset();
        InterfaceFixture::TearDown();
    }
    // The collider is what makes the object hittable, so an object made without this helper needs
    // its own before a tap can find it.
    engine::GameObject& box(const std::string& name, engine::Vec3 at, engine::Transform* parent = nullptr) {
        auto& go = world->createObject(name, parent);
        go.transform().setPosition(at);
        go.addComponent<engine::BoxCollider2D>();
        return go;
    }
    // Taps on the given frames from now, then runs past the last one.
    void tapAt(engine::Vec3 at, std::initializer_list<int> frames) {
        // Frames count from the current one: at frame 10, {20, 24} puts taps on frames 30 and 34.
        // If 34 is the last, 34 - 10 + 1 gives 25 steps, one beyond it.
        const int now = script->currentFrame();
        for (int f : frames) script->tapWorld(now + f, at);
        runner->step(script->lastFrame() - now + 1);
    }

    engine::Camera* camera = nullptr;
    std::unique_ptr<engine::InputScript> script;
};

TEST_F(PointerWiringTest, ChapterElementsSelectOnClickAndPlayOnDoubleClick) {
    // AddCapitol returns the index of the new chapter, which the screen then reads as the current
    // one.
    ActionList::currentChapterIndex =
        ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                                {ActionType::MOVIE, "cap1intro1", ActionSubType::GAME_INTRO},
                                {ActionType::GAME, "cap1game1"}});
    auto& go = world->createObject("CapitolInterface");
    // Kept inactive until the chapter and buttons are assigned, so the screen does not start with
    // empty fields.
    go.setActive(false);
    auto& screen = go.addComponent<Screen>();
    auto& root = world->createObject("cap1");
    root.setActive(false);
    box("lesson1", {-2, 0, 0}, &root.transform()).addComponent<Element>(CapElementType::LESSON, 1);
    box("game1", {2, 0, 0}, &root.transform()).addComponent<Element>(CapElementType::GAME, 1);
    screen.capitols.emplace_back(&root);
    screen.playButton.reset(&box("play", {0, -3, 0}));
    screen.backButton.reset(&box("back", {0, 3, 0}));
    go.setActive(true);
    runner->step();
    // The lesson is already selected on opening, so the tap on game1 below is a real change of
    // selection.
    ASSERT_EQ(screen.ActiveELement()->gameObject().name(), "lesson1");
    EXPECT_TRUE(world->find("game1")->getComponent<VimoUtils::Events::MouseEventSystem>()->hasDoubleClick);

    tapAt({2, 0, 0}, {1});
    EXPECT_EQ(screen.ActiveELement()->gameObject().name(), "game1");
    EXPECT_FALSE(Video::MovieConfig::lastInstance) << "a single click only selects";

    // The first tap comes 20 frames later, about a second, so it cannot pair with the earlier
    // single tap; the second follows closely enough to make a double click.
    tapAt({-2, 0, 0}, {20, 24});  // 0.2 s apart
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "cap1part1.mp4");
}

TEST_F(PointerWiringTest, PlayAndBackButtonsTakeTaps) {
    ActionList::currentChapterIndex = ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
    auto& go = world->createObject("CapitolInterface");
    go.setActive(false);
    auto& screen = go.addComponent<Screen>();
    auto& root = world->createObject("cap1");
    root.setActive(false);
    box("lesson1", {-2, 0, 0}, &root.transform()).addComponent<Element>(CapElementType::LESSON, 1);
    screen.capitols.emplace_back(&root);
    screen.playButton.reset(&box("play", {0, -3, 0}));
    screen.backButton.reset(&box("back", {0, 3, 0}));
    go.setActive(true);
    runner->step();
    // No element is tapped first: play uses the lesson that was selected when the screen opened.
    tapAt({0, -3, 0}, {1});
    ASSERT_TRUE(Video::MovieConfig::lastInstance);
    EXPECT_EQ(Video::MovieConfig::lastInstance->targetMovie, "cap1part1.mp4");

    // Loading the menu again clears the first screen's objects before a second one is built for
    // the back button.
    world->scenes().loadScene("Menu");
    runner->step();
    ActionList::currentChapterIndex = 0;
    // The object is active here, but the fields are filled before the next step, so the screen
    // still starts with them set.
    auto& again = world->createObject("CapitolInterface").addComponent<Screen>();
    again.capitols.emplace_back(&world->createObject("cap1"));
    again.backButton.reset(&box("back", {0, 3, 0}));
    runner->step();
    tapAt({0, 3, 0}, {1});
    EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(PointerWiringTest, SceneLoaderAndChapterButtonsOpenOnTap) {
    // The object is called A, so arriving in Interface_Capitol shows that the argument decides,
    // not the name.
    box("A", {-3, 0, 0}).addComponent<SceneLoaderButton>("Interface_Capitol");
    runner->step();
    tapAt({-3, 0, 0}, {1});
    EXPECT_EQ(activeScene(), "Interface_Capitol");

    ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
    ActionList::AddCapitol({{ActionType::MOVIE, "cap2part1", ActionSubType::PART}});
    // The number in the name counts from one while chapter indices count from zero, so cap2
    // selects index 1.
    auto& chapter = box("cap2", {3, 0, 0});
    chapter.addComponent<engine::SpriteRenderer>();
    chapter.addComponent<CapButton>();
    // With a collider but neither a sprite nor a button, the component logs an error and attaches
    // no mouse event system.
    auto& plain = box("cap1", {0, 2, 0});
    plain.addComponent<CapButton>();
    runner->step();
    EXPECT_TRUE(VimoUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents);
    EXPECT_EQ(plain.getComponent<VimoUtils::Events::MouseEventSystem>(), nullptr) << "not a sprite button";
    EXPECT_TRUE(log.has(engine::LogKind::Error, "Chapter button cap1 has neither a sprite nor a button."));
    tapAt({3, 0, 0}, {1});
    EXPECT_EQ(ActionList::currentChapterIndex, 1);
}

// On a user interface button the component listens to onClick and adds no mouse event system, so
// neither a collider nor a tap is needed.
TEST_F(PointerWiringTest, ChapterButtonOnAUserInterfaceButtonOpensOnItsClick) {
    ActionList::AddCapitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART}});
    ActionList::AddCapitol({{ActionType::MOVIE, "cap2part1", ActionSubType::PART}});
    auto& chapter = world->createObject("cap2");
    auto& button = chapter.addComponent<engine::ui::Button>();
    chapter.addComponent<CapButton>();
    runner->step();
    EXPECT_EQ(chapter.getComponent<VimoUtils::Events::MouseEventSystem>(), nullptr);
    button.onClick.raise();
    EXPECT_EQ(ActionList::currentChapterIndex, 1);
    // The chapter index changes during the click itself, but the scene becomes active only with a
    // step.
    runner->step();
    EXPECT_EQ(activeScene(), "Interface_Capitol");
}

TEST_F(PointerWiringTest, DebugSceneButtonLoadsItsSceneOnTap) {
    registerScenes({"cap3game4"});
    // No scene is passed in, so the object's name is the scene to load.
    box("cap3game4", {0, 0, 0}).addComponent<DebugUtils::DebugSceneButton>();
    runner->step();
    tapAt({0, 0, 0}, {1});
    runner->step();
    EXPECT_EQ(activeScene(), "cap3game4");
}

TEST_F(PointerWiringTest, ResolvedElementsGetBoxesForLessonsAndCirclesForGames) {
    auto& root = world->createObject("root");
    // The resolver is added while the root is inactive, so it does its work on activation with all
    // three children in place.
    root.setActive(false);
    for (const char* n : {"1", "2"}) world->createObject(n, &root.transform());
    auto& kept = world->createObject("3", &root.transform()).addComponent<engine::CircleCollider2D>();
    root.addComponent<InterfacePlayList::CapButtonResolver>();
    root.setActive(true);
    auto child = [&](const char* n) -> engine::GameObject& { return root.transform().find(n)->gameObject(); };
    EXPECT_NE(child("1").getComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(child("2").getComponent<engine::CircleCollider2D>(), nullptr);
    // Comparing addresses through the base type shows that the child kept its own collider instead
    // of getting a replacement.
    EXPECT_EQ(child("3").getComponent<engine::Collider2D>(), &kept) << "a collider of the content stays";

    auto& named = world->createObject("joc4").addComponent<Element>();
    // Must be set before the step, when the element reads it. The name joc4 then resolves to a
    // game, hence the circle.
    named.tryToResolve = true;
    runner->step();
    EXPECT_NE(named.gameObject().getComponent<engine::CircleCollider2D>(), nullptr);
}

}  // namespace
