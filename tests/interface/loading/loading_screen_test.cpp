/*
 * Runs complete scene moves behind a real loading screen and checks what the player would see,
 * when pointer events are switched, and when the move counts as finished. A move copies the
 * template, switches pointer events off, fades the copy in, loads the scene, waits for that
 * scene's monitor if there is one, then fades out and reports completion. Screens can also be
 * forced up ahead of a load, with or without text. SetUp registers three small scenes, and their
 * builder reads the fixture's fields each time a scene is built, so a test may change them between
 * moves.
 */
#include "src/interface/loading/loading_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "src/interface/navigation/navigation_event_system.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "tests/interface/loading/loading_screen_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using engine::LogKind;
using Events::NavigationEventSystem;
using Events::NavigationParamsPtr;
using Navigation::SceneInitMonitor;

class LoadingScreenTest : public loadingtest::LoadingScreenFixture {
protected:
    void SetUp() override {
        LoadingScreenFixture::SetUp();
        // `name` points to a string literal, so the copy held by the lambda stays valid for as
        // long as the scene is registered.
        for (const char* name : {"Start", "A", "Interface"})
            world->scenes().registerScene(name, [this, name](engine::World& w) { onSceneBuilt(w, name); });
        world->scenes().loadScene("Start");
        runner->step();
        installTemplate();
    }
    void onSceneBuilt(engine::World& w, const std::string& name) {
        // Each scene starts with a fresh pointer processor, whose switch the scene may set itself.
        captureEvents = captureInNewScene;
        // Added again in each scene as it is built, so the handler that counts a move belongs to
        // the scene being entered.
        NavigationEventSystem::getInstance()->addNavigationCompleteHandler(
            [this](const NavigationParamsPtr&) { ++completions; });
        // With `monitorIn` left empty no scene gets a monitor, and moves finish without waiting
        // for InitDone.
        if (name == monitorIn) monitor = &w.createObject("Monitor").addComponent<SceneInitMonitor>();
    }

    // The pointer switch a new scene starts with. False lets a test see whether the loading screen
    // itself turned it on.
    bool captureInNewScene = true;
    std::string monitorIn;
    // Set while the scene named by `monitorIn` is built, so it is null until the move has loaded
    // that scene.
    SceneInitMonitor* monitor = nullptr;
    int completions = 0;
};

TEST_F(LoadingScreenTest, NavigatedMoveFadesInLoadsWaitsForTheMonitorAndFadesOutOnce) {
    monitorIn = "A";
    auto request = Events::makeNavigationRequest(Events::NavigationTargetType::GAME, "A");
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(request);
    LoadingScreen* s = screen();
    // The screen exists as soon as the request is dispatched, before a frame has run, and it
    // already blocks pointer events.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(captureCalls, std::vector<bool>{false});
    EXPECT_EQ(alphas(*s), std::vector<float>(4, 0.f));

    runner->runFor(0.25);
    // Wide bounds on purpose: the point is that characters, figure and background are all partway,
    // not the exact curve.
    for (float a : alphas(*s)) {
        EXPECT_GT(a, 0.2f);
        EXPECT_LT(a, 0.8f);
    }
    // The old scene must stay active until the screen covers it fully, or the player would see the
    // switch.
    EXPECT_EQ(activeScene(), "Start");

    // Covered, loaded, and held by the monitor of the new scene.
    runner->runFor(2);
    ASSERT_EQ(screen(), s);
    EXPECT_EQ(alphas(*s), std::vector<float>(4, 1.f));
    EXPECT_EQ(activeScene(), "A");
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(navigator().isLoading());
    EXPECT_EQ(completions, 0);

    // InitDone is what releases the held screen. Without it the move would stay loading, as the
    // checks above show after two more seconds.
    monitor->InitDone();
    runner->runFor(0.25);
    for (float a : alphas(*s)) EXPECT_LT(a, 0.9f);
    ASSERT_TRUE(runUntilIdle());
    // An extra second after the move is over, so that a second completion or a second pointer
    // switch would show up in the counts.
    runner->runFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(liveScreens(), 0u);
    EXPECT_EQ(captureCalls, (std::vector<bool>{false, true}));
    // The dispatched request object itself is turned into the completion, so whoever kept the
    // pointer sees its type change.
    EXPECT_EQ(request->type, Events::EventType::COMPLETE);
}

// Only a move to a scene other than "Interface" with offline storage off ends with pointer events
// on. In the other three cases the only call is the switch to off at the start.
TEST_F(LoadingScreenTest, FadeOutSwitchesPointerEventsOnOutsideTheMenuAndNeverWithOfflineVideoStorage) {
    struct Case {
        const char* scene;
        bool offlineVideoStorage;
        bool switchedOn;
    };
    // The scenes alternate, so each case is a real change of scene.
    for (const Case& c : {Case{"A", false, true}, Case{"Interface", false, false}, Case{"A", true, false},
                          Case{"Interface", true, false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.offlineVideoStorage ? " offline" : ""));
        // Replaced before the move starts, so this case's value is in force throughout it.
        StartupServices::get().settings = [&c] {
            SettingsValues v;
            v.offlineVideoStorage = c.offlineVideoStorage;
            return v;
        };
        // Calls from the previous case must go, since the whole list is compared below.
        captureCalls.clear();
        // The new scene keeps its switch off; only the loading screen could turn it on.
        captureInNewScene = false;
        ASSERT_TRUE(navigator().LoadLevel(c.scene));
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(activeScene(), c.scene);
        const std::vector<bool> expected = c.switchedOn ? std::vector<bool>{false, true} : std::vector<bool>{false};
        EXPECT_EQ(captureCalls, expected);
        EXPECT_EQ(captureEvents, c.switchedOn);
        // One more frame before the next case asks for a move.
        runner->step();
    }
}

TEST_F(LoadingScreenTest, FollowsTheMainCamera) {
    auto& cam = world->createObject("Main Camera");
    // The tag is what marks this object as the main camera, and the Camera component is added to
    // the same object.
    cam.setTag("MainCamera");
    cam.transform().setPosition({3, 2, -10});
    cam.addComponent<engine::Camera>();
    // The first argument asks for the loading text and the second for a screen that is fully
    // visible at once.
    ASSERT_NE(navigator().ShowLoadingScreenTillNextScene(false, true), nullptr);
    auto& screenObject = dynamic_cast<LoadingScreen*>(navigator().forcedLoadingScreen())->gameObject();
    runner->step();
    // The screen takes the camera's x and y but stays at z 0: a camera at (3, 2, -10) gives (3, 2,
    // 0). Copying z too would put the screen on the camera itself.
    EXPECT_EQ(screenObject.transform().position(), (engine::Vec3{3, 2, 0}));
    cam.transform().setPosition({-1, 4, -10});
    runner->step();
    EXPECT_EQ(screenObject.transform().position(), (engine::Vec3{-1, 4, 0}));
}

TEST_F(LoadingScreenTest, LoadingTextTakesTheDefaultsAndFadesInWithTheScreen) {
    // Asked to fade in this time, so the text has to start transparent and reach full alpha
    // together with the pictures.
    ILoadingScreen* forced = navigator().ShowLoadingScreenTillNextScene(true, false);
    ASSERT_NE(forced, nullptr);
    auto* s = dynamic_cast<LoadingScreen*>(forced);
    engine::TextMesh* text = s->textMesh();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject().name(), "LoadingText");
    EXPECT_EQ(&text->transform().parent()->gameObject(), &s->gameObject());
    EXPECT_EQ(text->text(), "Vă rugăm să așteptați!\nSe verifică fișierele...");
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->fontSize(), 11);
    EXPECT_EQ(text->rectSize(), (engine::Vec2{16, 2.5f}));
    EXPECT_EQ(text->transform().localPosition(), (engine::Vec3{0, -3.5f, 0}));
    EXPECT_EQ(text->sortingOrder(), 5);
    // The layer comes from the background and not from the text settings, so the text is sorted
    // within the same layer as the picture behind it.
    EXPECT_EQ(text->sortingLayerName(), s->bg->sortingLayerName());
    // Only the alpha is held back: the colour is already the default white.
    EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 0}));
    // No resource: the defaults go to the log as JSON.
    EXPECT_TRUE(log.has(LogKind::Log, "\"TextAlignment\":\"Center\""));

    runner->runFor(1);
    EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(alphas(*s), std::vector<float>(4, 1.f));
    // A forced screen reports its fade but is nobody's move.
    EXPECT_FALSE(navigator().isLoading());
}

TEST_F(LoadingScreenTest, ForceVisibleShowsEverythingAtOnceWithoutAnEvent) {
    ILoadingScreen* forced = navigator().ShowLoadingScreenTillNextScene(true, true);
    ASSERT_NE(forced, nullptr);
    auto* s = dynamic_cast<LoadingScreen*>(forced);
    int events = 0;
    // Added after the call returns, so it counts reports from the following frames.
    forced->addFadeDone([&](ILoadingScreen&, int) { ++events; });
    EXPECT_EQ(alphas(*s), std::vector<float>(4, 1.f));
    EXPECT_EQ(s->textMesh()->color(), (engine::Color{1, 1, 1, 1}));
    // The template's sprites are tinted (0.2, 0.4, 0.6). Making the screen visible replaces the
    // whole colour with white instead of raising only the alpha.
    EXPECT_EQ(s->bg->color(), (engine::Color{1, 1, 1, 1}));
    runner->runFor(1);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(captureCalls.empty());

    // The next load replaces the forced screen.
    ASSERT_TRUE(navigator().LoadLevel("A"));
    runner->step();
    EXPECT_EQ(navigator().forcedLoadingScreen(), nullptr);
    ASSERT_TRUE(runUntilIdle());
}

// A stopped fade never reports that it is done, and the navigator waits for that report before
// loading. The move therefore stays open in the old scene with the alphas frozen where they were.
TEST_F(LoadingScreenTest, CleanupTweensStopsTheFadeWithoutCompletingIt) {
    ASSERT_TRUE(navigator().LoadLevel("A"));
    LoadingScreen* s = screen();
    runner->runFor(0.2);
    std::vector<float> frozen = alphas(*s);
    s->CleanupTweens();
    EXPECT_TRUE(log.has(LogKind::Log, "Cleaning up tweens"));
    runner->runFor(2);
    EXPECT_EQ(alphas(*s), frozen);
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_TRUE(navigator().isLoading());
}

// A screen with no background, characters or figure has nothing to fade, yet it must still report
// both fades as done, or the navigator would wait forever. The lack is logged as an error and the
// move goes on.
TEST_F(LoadingScreenTest, AMoveCompletesEvenWhenTheTemplateLacksItsBackground) {
    auto& bare = world->createObject("BareTemplate");
    bare.setActive(false);
    bare.addComponent<LoadingScreen>();
    navigator().setLoadingScreenTemplate<LoadingScreen>(&bare);
    ASSERT_TRUE(navigator().LoadLevel("A"));
    EXPECT_TRUE(log.has(LogKind::Error, "LoadingScreen has no background"));
    ASSERT_TRUE(runUntilIdle(5));
    EXPECT_EQ(activeScene(), "A");
    EXPECT_EQ(completions, 1);
}

}  // namespace
