/*
 * Scene loading is exercised end to end in a small test world, and the monitor that tells when a
 * scene is ready is then checked by itself. A navigator test calls LoadLevel or dispatches a
 * navigation request, steps the runner, and lets the registered scene callback note when the scene
 * was built and listen for its completion. The recorded times and completion records are what the
 * tests then compare. The connectivity status and the monitor settings are fixture members that
 * the callbacks read, so they must be set before the frame that uses them.
 */
#include "src/interface/navigation/navigator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/common/exceptions.h"
#include "src/interface/navigation/navigation_event_manager.h"
#include "src/interface/navigation/scene_init_monitor.h"
#include "src/interface/navigation/scene_loader_button.h"
#include "tests/interface/support/interface_fixture.h"

namespace {

using namespace VimoUtils::Interface;
using engine::LogKind;
using Events::EventType;
using Events::NavigationEventSystem;
using Events::NavigationParamsPtr;
using Events::NavigationTargetType;
using Navigation::SceneInitMonitor;
using VimoUtils::Data::Connectivity::ConnectivityStatus;

class NavigatorTest : public interfacetest::InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        // The lambda reads the member on each call, so a test can change status halfway through a
        // load and the next query sees the new value.
        StartupServices::get().connectivityStatus = [this] { return status; };
        // Capturing the loop's pointer by value is enough, because it points to a string literal
        // that outlives the callback.
        for (const char* name : {"Start", "A", "B", "Interface", "Interface_Capitol", "VideoPlayer",
                                 "DifficultySelector", "cap2game3", "Outro"})
            world->scenes().registerScene(name, [this, name](engine::World&) { onSceneBuilt(name); });
        // The step lets the load take effect, so tests begin with Start as the active scene.
        world->scenes().loadScene("Start");
        runner->step();
        installLoadingScreenTemplate();
    }
    // What the new scene does on creation: like the video player, it listens for the end of the move.
    void onSceneBuilt(const char* name) {
        builtAt[name] = world->time().time;
        // Registration is repeated for each built scene because a scene change empties the old
        // event system and puts a new one in its place. A handler added once in SetUp would be
        // lost, and with this scheme one load yields one completion, not one per scene visited.
        NavigationEventSystem::getInstance()->addNavigationCompleteHandler([this](const NavigationParamsPtr& p) {
            completions.push_back(p);
            completedAt = world->time().time;
        });
        if (monitorIn == name)
            world->createObject("Monitor").addComponent<SceneInitMonitor>(monitorDelay, monitorTimeout);
    }

    ConnectivityStatus status = ConnectivityStatus::CONNECTED;
    // World seconds at which a scene's callback last ran. A missing key means the scene was not
    // built, so a check for absence uses count(), since operator[] would insert an entry.
    std::map<std::string, double> builtAt;
    std::vector<NavigationParamsPtr> completions;
    // World seconds of the latest completion; -1 means that none has arrived.
    double completedAt = -1;
    std::string monitorIn;
    // Zero delay means that the monitor does not become ready by itself, and zero timeout means
    // that the wait has no time limit. At most one of the two may be set to a non-zero value.
    float monitorDelay = 0, monitorTimeout = 0;
};

// The first load claims the navigator at once, before any frame runs, so the second call gets
// false and must leave the pending scene name as it was.
TEST_F(NavigatorTest, SecondLoadInTheSameFrameIsRefusedAndTheFirstGoesOn) {
    EXPECT_TRUE(navigator().LoadLevel("A"));
    EXPECT_FALSE(navigator().LoadLevel("B"));
    EXPECT_TRUE(log.has(LogKind::Warning, "Could not load level B, because level: A is already loading."));
    EXPECT_EQ(navigator().sceneToLoad(), "A");
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(activeScene(), "A");
    EXPECT_EQ(builtAt.count("B"), 0u);
    ASSERT_EQ(completions.size(), 1u);
    // No request was ever made: the report is a fresh record.
    EXPECT_EQ(completions[0]->type, EventType::COMPLETE);
    EXPECT_EQ(completions[0]->targetType, NavigationTargetType::MAIN);
    EXPECT_EQ(completions[0]->navigationTarget, "");
    EXPECT_TRUE(log.has(LogKind::Log, "Loading:A"));
}

// A request's kind decides how its target is used: GAME takes the target as the scene name, while
// the other three kinds open a fixed scene and leave the target for that scene to read from the
// record.
TEST_F(NavigatorTest, RequestsLoadTheirScenesAndTheSameRecordReportsCompletion) {
    struct Case {
        NavigationTargetType type;
        const char* target;
        const char* scene;
    };
    for (const Case& c : {Case{NavigationTargetType::CAPITOL, "", "Interface_Capitol"},
                          Case{NavigationTargetType::GAME, "cap2game3", "cap2game3"},
                          Case{NavigationTargetType::GAME_DIFICULTY, "cap2game3", "DifficultySelector"},
                          Case{NavigationTargetType::MOVIE, "intro", "VideoPlayer"}}) {
        // The vector outlives each pass of the loop, so without this the count of one would fail
        // from the second case on.
        completions.clear();
        auto request = Events::makeNavigationRequest(c.type, c.target);
        NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(request);
        EXPECT_EQ(navigator().currentNavParam, request);
        ASSERT_TRUE(runUntilIdle()) << c.scene;
        EXPECT_EQ(activeScene(), c.scene);
        ASSERT_EQ(completions.size(), 1u) << c.scene;
        // This compares record identity: the request itself comes back, with its type changed in
        // place from START to COMPLETE.
        EXPECT_EQ(completions[0], request);
        EXPECT_EQ(request->type, EventType::COMPLETE);
    }
}

TEST_F(NavigatorTest, MainRequestLoadsNothingButBecomesTheCurrentRequest) {
    auto request = Events::makeNavigationRequest(NavigationTargetType::MAIN);
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(request);
    EXPECT_FALSE(navigator().isLoading());
    EXPECT_EQ(navigator().currentNavParam, request);
    // No load was started, so nothing moves the record on to COMPLETE.
    EXPECT_EQ(request->type, EventType::START);

    // A later direct load reports with the last request's kind.
    navigator().currentNavParam->targetType = NavigationTargetType::CAPITOL;
    // LoadLevel does not replace currentNavParam, so the edited record from the earlier dispatch
    // is the one reported when Outro is there.
    navigator().LoadLevel("Outro");
    ASSERT_TRUE(runUntilIdle());
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], request);
    EXPECT_EQ(completions[0]->targetType, NavigationTargetType::CAPITOL);
}

// The hold comes between raising the cover and switching scenes: the screen covers, no fade-out
// has been asked for, and Start stays active for as long as the check runs.
TEST_F(NavigatorTest, MainMenuWaitsBehindTheCoverWhileConnectivityIsChecked) {
    status = ConnectivityStatus::CHECKING;
    navigator().LoadLevel("Interface");
    runner->runFor(3);
    auto* screen = currentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->covering);
    EXPECT_FALSE(screen->fadeOutRequested);
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_TRUE(navigator().isLoading());
    EXPECT_FALSE(navigator().canLoadInterface());

    // The wait is for a result, not for a connection, so a negative answer releases the load as
    // well.
    status = ConnectivityStatus::NOT_CONNECTED;
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(NavigatorTest, OtherScenesLoadAtOnceWhileConnectivityIsChecked) {
    status = ConnectivityStatus::CHECKING;
    navigator().LoadLevel("Outro");
    ASSERT_TRUE(runUntilIdle(2));
    EXPECT_EQ(activeScene(), "Outro");
}

TEST_F(NavigatorTest, WithoutMonitorTheCoverLiftsAsSoonAsTheSceneIsThere) {
    navigator().LoadLevel("A");
    ASSERT_TRUE(runUntilIdle());
    // fade-out time plus a frame or two for the done flag
    EXPECT_LE(completedAt - builtAt["A"], 0.25 + 5 * kStep);
}

TEST_F(NavigatorTest, MonitorKeepsTheCoverUntilTheSceneIsReady) {
    monitorIn = "A";
    monitorDelay = 2;
    navigator().LoadLevel("A");
    ASSERT_TRUE(runUntilIdle());
    // With a delay of 2, completion must fall between 2.0 and 2.25 seconds plus five steps after
    // the build; an earlier one would mean that the cover ignored the monitor.
    EXPECT_GE(completedAt - builtAt["A"], 2.0);
    EXPECT_LE(completedAt - builtAt["A"], 2.0 + 0.25 + 5 * kStep);
}

TEST_F(NavigatorTest, MonitorThatTimesOutLetsTheCoverLiftAnyway) {
    monitorIn = "A";
    // The delay stays zero and nobody calls InitDone, so running out of time is the one way this
    // wait can end.
    monitorTimeout = 1;
    int timeouts = 0;
    navigator().LoadLevel("A");
    // The monitor is created by A's callback, so the handler can be attached only after A is
    // built, and must be attached before the one second is over.
    ASSERT_TRUE(runner->runUntil([&] { return builtAt.count("A") > 0; }, 5));
    SceneInitMonitor::Instance()->addTimedOutHandler([&] { ++timeouts; });
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(log.has(LogKind::Error, "SceneInit timed out!"));
    EXPECT_TRUE(log.has(LogKind::Log, "Waiting for scene to initialize (Monitor)"));
}

// Resetting the instance drops the template that SetUp installed. The request is then marked
// COMPLETE within the dispatch itself, the scene follows on the next step, and no completion event
// reaches the new scene's handler.
TEST_F(NavigatorTest, WithoutTemplateTheLoadIsImmediateAndUnreported) {
    Navigation::Navigator::resetInstance();
    auto request = Events::makeNavigationRequest(NavigationTargetType::CAPITOL);
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(request);
    EXPECT_FALSE(navigator().isLoading());
    EXPECT_EQ(request->type, EventType::COMPLETE);
    EXPECT_TRUE(log.has(LogKind::Warning, "No loading screen template found"));
    runner->step();
    EXPECT_EQ(activeScene(), "Interface_Capitol");
    runner->step(5);
    EXPECT_TRUE(completions.empty());
}

// A refused name must not leave the navigator in its loading state, or the following load of A
// would be turned down as a second one.
TEST_F(NavigatorTest, UnknownSceneIsRefusedWithoutBlockingLaterLoads) {
    EXPECT_FALSE(navigator().LoadLevel("NoSuchScene"));
    EXPECT_TRUE(log.has(LogKind::Error, "NoSuchScene"));
    EXPECT_FALSE(navigator().isLoading());
    EXPECT_TRUE(navigator().LoadLevel("A"));
}

TEST_F(NavigatorTest, ForcedLoadingScreenStaysUntilTheNextLoad) {
    ILoadingScreen* forced = navigator().ShowLoadingScreenTillNextScene(true, true);
    ASSERT_NE(forced, nullptr);
    auto* fake = dynamic_cast<interfacetest::FakeLoadingScreen*>(forced);
    EXPECT_TRUE(fake->covering);
    EXPECT_TRUE(fake->showsText);
    // The forced screen covers immediately instead of fading in.
    EXPECT_EQ(fake->fadeIns, 0);
    EXPECT_EQ(fake->gameObject().name(), "FORCED_LOADING_SCREEN");
    // While one forced screen is up, a further request gives null and does not stack a second one.
    EXPECT_EQ(navigator().ShowLoadingScreenTillNextScene(false, false), nullptr);

    // The Ref turns false once its object is destroyed. The raw pointers forced and fake dangle
    // after the step below, so the check goes through the Ref.
    engine::Ref<engine::GameObject> forcedObject(fake->gameObject());
    navigator().LoadLevel("A");
    runner->step();
    EXPECT_FALSE(forcedObject);
    EXPECT_EQ(navigator().forcedLoadingScreen(), nullptr);
}

TEST_F(NavigatorTest, DelayedLoadNeedsTheTemplate) {
    ILoadingScreen* screen = navigator().LoadScemeDelayed("A");
    ASSERT_NE(screen, nullptr);
    // The target is already set when the call returns, although the screen has only begun its
    // fade-in.
    EXPECT_EQ(navigator().sceneToLoad(), "A");
    EXPECT_EQ(dynamic_cast<interfacetest::FakeLoadingScreen*>(screen)->fadeIns, 1);

    // With the template gone the two calls differ: the delayed load throws, while the forced
    // screen returns null and leaves a warning.
    Navigation::Navigator::resetInstance();
    EXPECT_THROW(navigator().LoadScemeDelayed("A"), VimoUtils::InvalidOperationException);
    EXPECT_EQ(navigator().ShowLoadingScreenTillNextScene(false, false), nullptr);
    EXPECT_TRUE(log.has(LogKind::Warning, "Could not create loading screen!"));
}

TEST_F(NavigatorTest, SceneChangeDropsTheOldScenesHandlersAndBuildsANewManager) {
    auto oldSystem = NavigationEventSystem::getInstance();
    int oldCalls = 0;
    oldSystem->addNavigationStartHandler([&](const NavigationParamsPtr&) { ++oldCalls; });
    auto* oldManager = Events::NavigationEventManager::Instance();
    ASSERT_NE(oldManager, nullptr);
    navigator().LoadLevel("A");
    ASSERT_TRUE(runUntilIdle());

    auto system = NavigationEventSystem::getInstance();
    EXPECT_NE(system, oldSystem);
    EXPECT_TRUE(oldSystem->NavigationStartEvent().empty());
    EXPECT_NE(Events::NavigationEventManager::Instance(), nullptr);
    // Dispatching on the new system proves two things: the rebuilt manager listens to it, as B
    // becomes the pending scene, and the old scene's handler is no longer reached.
    system->dispatchNavivigationStartEvent(Events::makeNavigationRequest(NavigationTargetType::GAME, "B"));
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(navigator().sceneToLoad(), "B");
}

TEST_F(NavigatorTest, SceneLoaderButtonLoadsTheSceneNamedLikeItsObjectOnClick) {
    auto& named = world->createObject("B").addComponent<SceneLoaderButton>();
    auto& given = world->createObject("button").addComponent<SceneLoaderButton>("A");
    // The button without a given scene takes its object's name by the end of this step; an
    // explicit name is kept.
    runner->step();
    EXPECT_EQ(named.sceneToLoad, "B");
    EXPECT_EQ(given.sceneToLoad, "A");
    named.HandleMouseEvent(&named.gameObject(), VimoUtils::Events::MouseEventType::DOWN);
    EXPECT_FALSE(navigator().isLoading());
    named.HandleMouseEvent(&named.gameObject(), VimoUtils::Events::MouseEventType::CLICK);
    EXPECT_EQ(navigator().sceneToLoad(), "B");
}

class SceneInitMonitorTest : public interfacetest::InterfaceFixture {};

TEST_F(SceneInitMonitorTest, FixedDelayMakesTheSceneReadyAfterThatManySeconds) {
    auto& monitor = world->createObject("m").addComponent<SceneInitMonitor>(2.f, 0.f);
    EXPECT_EQ(SceneInitMonitor::Instance(), &monitor);
    // The checks at 1.9 and about 2.1 seconds bracket the delay of 2, which leaves room for
    // rounding to whole steps.
    runner->runFor(1.9);
    EXPECT_FALSE(monitor.IsInitDone());
    runner->runFor(0.2);
    EXPECT_TRUE(monitor.IsInitDone());
}

TEST_F(SceneInitMonitorTest, InvalidSettingsStopTheCreation) {
    struct Case {
        float delay, timeout;
        const char* message;
    };
    for (const Case& c : {Case{-1, 0, "Timeout must be positive!"}, Case{0, -0.5f, "Timeout must be positive!"},
                          Case{2, 3, "FixedDelay and Timeout are mutually exclusive."}}) {
        log.clear();
        auto& go = world->createObject("m");
        // A bad setting is logged as an exception and does not reach the caller of addComponent,
        // unlike the direct calls further down, which throw.
        go.addComponent<SceneInitMonitor>(c.delay, c.timeout);
        EXPECT_TRUE(log.has(LogKind::Exception, c.message)) << c.message;
        // The pair 2 and 3 is valid value by value and fails only as a combination; for that case
        // the test makes no demand on Instance().
        if (c.delay < 0 || c.timeout < 0) {
            EXPECT_EQ(SceneInitMonitor::Instance(), nullptr);
        }
        world->destroyImmediate(go);
    }
    auto& monitor = world->createObject("ok").addComponent<SceneInitMonitor>();
    EXPECT_THROW(monitor.SetTimeout(-1), VimoUtils::ArgumentException);
    EXPECT_THROW(monitor.WaitForInitDone(-1), VimoUtils::ArgumentException);
    monitor.SetTimeout(4);
    EXPECT_EQ(monitor.Timeout, 4);
}

TEST_F(SceneInitMonitorTest, SecondMonitorOverridesTheFirstWithAnError) {
    world->createObject("first").addComponent<SceneInitMonitor>();
    auto& second = world->createObject("second").addComponent<SceneInitMonitor>();
    EXPECT_TRUE(log.has(LogKind::Error, "Multiple SceneInitMonitor instances detected! Overriding old instance!"));
    EXPECT_EQ(SceneInitMonitor::Instance(), &second);
    // Destroying the newer monitor clears the instance; the first one, though still alive, does
    // not take its place.
    world->destroyImmediate(second.gameObject());
    EXPECT_EQ(SceneInitMonitor::Instance(), nullptr);
}

// Awaits a monitor the way the loading screen does.
class Waiter : public engine::Component {
public:
    Waiter(SceneInitMonitor* m, float t) : monitor(m), timeout(t) {}
    SceneInitMonitor* monitor;
    float timeout;
    // True once the wait has ended for whatever reason: readiness, timeout or a destroyed monitor.
    // It does not by itself mean that the scene is ready.
    bool done = false;

protected:
    // The wait begins when the component starts, so a test has to step the world before the
    // monitor is being awaited.
    void start() override { startRoutine(wait()); }

private:
    engine::Routine wait() {
        co_await monitor->WaitForInitDone(timeout);
        done = true;
    }
};

// The argument of 1 second wins over the preset 5: the wait is still open at 0.9 seconds and over
// at about 1.1, far short of 5.
TEST_F(SceneInitMonitorTest, TimeOutRunsOnTheRealTimeClockAndArgumentOverrides) {
    auto& monitor = world->createObject("m").addComponent<SceneInitMonitor>(0.f, 5.f);
    int timeouts = 0;
    monitor.addTimedOutHandler([&] { ++timeouts; });
    world->setTimeScale(0);  // scaled time stands still; the wait must still run out
    auto& waiter = world->createObject("w").addComponent<Waiter>(&monitor, 1.f);
    runner->runFor(0.9);
    EXPECT_FALSE(waiter.done);
    runner->runFor(0.2);
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(log.has(LogKind::Log, "overrides pre filled Timeout"));
    EXPECT_TRUE(log.has(LogKind::Error, "SceneInit timed out!"));
}

TEST_F(SceneInitMonitorTest, ZeroTimeOutWaitsUntilReady) {
    auto& monitor = world->createObject("m").addComponent<SceneInitMonitor>();
    auto& waiter = world->createObject("w").addComponent<Waiter>(&monitor, 0.f);
    // Thirty seconds without an end show that zero is no limit at all, rather than a limit that
    // has already passed.
    runner->runFor(30);
    EXPECT_FALSE(waiter.done);
    monitor.InitDone();
    runner->step(3);
    EXPECT_TRUE(waiter.done);
}

TEST_F(SceneInitMonitorTest, DestroyedMonitorEndsTheWait) {
    auto& monitor = world->createObject("m").addComponent<SceneInitMonitor>();
    auto& waiter = world->createObject("w").addComponent<Waiter>(&monitor, 0.f);
    // This step gets the wait going first, so the destruction hits a routine that is already
    // suspended on the monitor.
    runner->step();
    world->destroy(monitor.gameObject());
    runner->step(3);
    EXPECT_TRUE(waiter.done);
}

}  // namespace
