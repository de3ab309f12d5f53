/*
 * Drives a World frame by frame through a HeadlessRunner and checks object lifetimes, callback
 * order, lookups, parenting, template copies, scene changes and time. Recorder components write
 * their callbacks into a Journal, and small local components count updates, throw or destroy
 * others; the tests compare those traces after runner.step. The fixture supplies a fresh world for
 * each test, while the unload tests at the end build their own, because they concern what happens
 * to a whole scene as it goes.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "recording.h"
#include "tests/support/log_capture.h"

using enginetest::Journal;
using enginetest::Recorder;

namespace {

class WorldTest : public ::testing::Test {
protected:
    // The echo setting belongs to the class and not to this fixture, so TearDown must turn it on
    // again for the tests that run later.
    void SetUp() override { engine::ConsoleLog::setEcho(false); }
    void TearDown() override { engine::ConsoleLog::setEcho(true); }
    Journal journal;  // outlives the world, whose teardown still reports onDestroy
    engine::World world;
    // The step of 0.02 s also fixes the numbers in the time test: ten steps make 0.2 s.
    engine::HeadlessRunner runner{world, 0.02};  // one fixed step per frame
};

// In an object's first frame fixedUpdate comes before start: awake and onEnable precede the Input
// hook, while start waits until the Physics hook has run. The Tweens hook falls between update and
// lateUpdate, so lateUpdate already sees what the tweens did.
TEST_F(WorldTest, FrameOrderOfHooksAndPhases) {
    auto& go = world.createObject("a");
    go.addComponent<Recorder>(&journal);
    world.addHook(engine::FramePhase::Input, [&] { journal.add("input"); });
    world.addHook(engine::FramePhase::Physics, [&] { journal.add("physics"); });
    world.addHook(engine::FramePhase::Tweens, [&] { journal.add("tweens"); });
    world.addHook(engine::FramePhase::Render, [&] { journal.add("render"); });
    runner.step();
    std::vector<std::string> expected{"r.awake", "r.onEnable", "input",  "r.fixedUpdate", "physics",
                                      "r.start", "r.update",   "tweens", "r.lateUpdate",  "render"};
    EXPECT_EQ(journal.lines, expected);
}

// The child is never switched off itself; its inactive parent alone holds back awake and
// everything after it.
TEST_F(WorldTest, InactiveObjectAwakensOnFirstActivationAndDisablesOnDeactivation) {
    auto& parent = world.createObject("parent");
    parent.setActive(false);
    auto& child = world.createObject("child", &parent.transform());
    child.addComponent<Recorder>(&journal);
    runner.step();
    EXPECT_TRUE(journal.lines.empty());
    parent.setActive(true);
    runner.step();
    // No step follows, so onDisable has to be reported by this call itself.
    parent.setActive(false);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"r.awake", "r.onEnable", "r.fixedUpdate", "r.start", "r.update",
                                                       "r.lateUpdate", "r.onDisable"}));
}

TEST_F(WorldTest, DestroyIsDeferredSafeTwiceAndWeakHandlesEmptyAfterwards) {
    auto& go = world.createObject("doomed");
    auto& rec = go.addComponent<Recorder>(&journal);
    engine::Ref<engine::GameObject> ref(go);
    engine::Ref<Recorder> recRef(rec);
    // destroy only marks the object. The handle is still full before the step, and the second
    // request must not lead to a second onDestroy.
    world.destroy(go);
    world.destroy(go);
    EXPECT_TRUE(ref);
    runner.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "r.onDestroy"), 1);
    EXPECT_EQ(world.find("doomed"), nullptr);
}

// Destroys a sibling (and itself) in the middle of the update pass.
class Killer : public engine::Component {
public:
    // Empties itself once the object is destroyed, which keeps later updates from destroying it
    // again.
    engine::Ref<engine::GameObject> victim;
    int updates = 0;

protected:
    void update() override {
        ++updates;
        // destroyImmediate takes effect inside the update pass, so the list being walked loses an
        // entry under the walker.
        if (auto* v = victim.get()) world().destroyImmediate(*v);
    }
};

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

// The killer is added before the counter, so b disappears while its counter is still due in the
// same pass. The killer must nevertheless get all three of its updates: the first one destroys,
// the other two find the handle empty.
TEST_F(WorldTest, DestroyDuringIterationSkipsTheDestroyedComponent) {
    auto& a = world.createObject("a");
    auto& b = world.createObject("b");
    auto& killer = a.addComponent<Killer>();
    b.addComponent<Counter>();
    killer.victim = &b;
    runner.step(3);
    EXPECT_EQ(killer.updates, 3);
    EXPECT_EQ(world.find("b"), nullptr);
}

// The plain component gets two frames with the default update before the counter joins. The
// counter must then receive exactly the two updates of the last two frames, unaffected by whatever
// the list did with its neighbour.
TEST_F(WorldTest, ComponentThatDoesNotOverrideUpdateLeavesTheUpdateList) {
    auto& go = world.createObject("idle");
    go.addComponent<engine::Component>();
    runner.step(2);
    auto& busy = world.createObject("busy").addComponent<Counter>();
    runner.step(2);
    EXPECT_EQ(busy.updates, 2);
}

class Thrower : public engine::Component {
protected:
    // Throws on every update, so the number of logged exceptions equals the number of frames in
    // which it was called.
    void update() override { throw std::runtime_error("boom"); }
};

// The counter is added after the thrower, so its two updates show that the pass continues beyond
// the exception. Two log entries for two frames show that the thrower is not dropped after its
// first failure.
TEST_F(WorldTest, ExceptionGuardLogsAndTheFrameGoesOn) {
    vimo_test::LogCapture log;
    world.createObject("t").addComponent<Thrower>();
    auto& after = world.createObject("c").addComponent<Counter>();
    runner.step(2);
    const auto logged = log.texts(engine::LogKind::Exception);
    EXPECT_EQ(after.updates, 2);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

// Inactive objects are invisible to find and to the type searches unless true is passed: beta and
// gamma both carry a Counter, so the counts are 1 without the inactive one and 2 with it.
TEST_F(WorldTest, FindByNameTagTypeAndTypeName) {
    auto& a = world.createObject("alpha");
    a.setTag("Player");
    auto& child = world.createObject("beta", &a.transform());
    child.addComponent<Counter>();
    auto& hidden = world.createObject("gamma", &a.transform());
    hidden.addComponent<Counter>();
    hidden.setActive(false);
    EXPECT_EQ(world.find("beta"), &child);
    EXPECT_EQ(world.find("gamma"), nullptr);
    EXPECT_EQ(world.findWithTag("Player"), &a);
    EXPECT_EQ(world.findObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(world.findObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(a.getComponentsInChildren<Counter>(true).size(), 2u);
    EXPECT_EQ(a.getComponentsInChildren<Counter>(false).size(), 1u);
    EXPECT_NE(child.getComponent("Counter"), nullptr);
    // The first call adds a Counter to alpha and the second must return that same one. It stands
    // last because the added component would change the counts above.
    EXPECT_EQ(&a.getOrAddComponent<Counter>(), &a.getOrAddComponent<Counter>());
}

TEST_F(WorldTest, SetParentKeepsOrResetsWorldPosition) {
    auto& p = world.createObject("p");
    p.transform().setPosition({10, 0, 0});
    p.transform().setLocalScale({2, 2, 1});
    auto& c = world.createObject("c");
    c.transform().setPosition({12, 4, 0});
    // By default the world position is kept and the local one computed from it: (12 - 10) / 2 = 1
    // and (4 - 0) / 2 = 2, with the parent at x 10 and scale 2.
    c.transform().setParent(&p.transform());
    EXPECT_EQ(c.transform().position(), (engine::Vec3{12, 4, 0}));
    EXPECT_EQ(c.transform().localPosition(), (engine::Vec3{1, 2, 0}));
    auto& d = world.createObject("d");
    d.transform().setPosition({1, 1, 0});
    // With false the local position (1, 1) is kept and the world position moves: 10 + 2 * 1 = 12
    // and 0 + 2 * 1 = 2.
    d.transform().setParent(&p.transform(), false);
    EXPECT_EQ(d.transform().position(), (engine::Vec3{12, 2, 0}));
    // The scaled offset (2, 2) turns into (-2, 2), which puts d at (10 - 2, 0 + 2) = (8, 2). The
    // rotation goes through sine and cosine, hence the tolerance.
    p.transform().setLocalRotationZ(90);
    EXPECT_NEAR(d.transform().position().x, 8, 1e-4);
    EXPECT_NEAR(d.transform().position().y, 2, 1e-4);
}

// Holds references inside and outside its tree.
class Linker : public engine::Component {
public:
    engine::Ref<engine::GameObject> inner, outer;
    engine::Ref<Counter> innerCounter;
    // Every reference is offered to the map, including the outer one: the map replaces targets
    // that were copied and leaves others as they are. A component that gains a reference field has
    // to add it here too, or a copy's field would not be redirected.
    void remapReferences(const engine::ReferenceMap& m) override {
        m.remap(inner);
        m.remap(outer);
        m.remap(innerCounter);
    }
};

TEST_F(WorldTest, TemplateCopyRedirectsReferencesInsideTheTree) {
    auto& outside = world.createObject("outside");
    auto& tmpl = world.createObject("tmpl");
    auto& part = world.createObject("part", &tmpl.transform());
    auto& counter = part.addComponent<Counter>();
    auto& link = tmpl.addComponent<Linker>();
    link.inner = &part;
    link.outer = &outside;
    link.innerCounter = &counter;
    // An inactive template gives an inactive copy, and its own counter stays at 0 while the copy's
    // counter runs.
    tmpl.setActive(false);

    auto& copy = world.instantiate(tmpl);
    EXPECT_FALSE(copy.activeSelf());
    copy.setActive(true);
    auto* copiedLink = copy.getComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    ASSERT_EQ(copy.transform().childCount(), 1u);
    auto& copiedPart = copy.transform().child(0)->gameObject();
    // The copy's references must lead to the copy's own part and counter, while the one to
    // "outside" still leads to the shared original.
    EXPECT_EQ(copiedLink->inner.get(), &copiedPart);
    EXPECT_EQ(copiedLink->outer.get(), &outside);
    EXPECT_EQ(copiedLink->innerCounter.get(), copiedPart.getComponent<Counter>());
    runner.step();
    EXPECT_EQ(copiedPart.getComponent<Counter>()->updates, 1);
    EXPECT_EQ(counter.updates, 0);
}

// Covers a direct load, a held asynchronous load and an unknown name. The kept object was created
// before either scene and must outlive both changes.
TEST_F(WorldTest, SceneLoadReplacesObjectsButKeepsMarkedOnes) {
    int built = 0;
    world.scenes().registerScene("A", [&](engine::World& w) {
        ++built;
        w.createObject("fromA");
    });
    world.scenes().registerScene("B", [&](engine::World& w) { w.createObject("fromB"); });
    auto& kept = world.createObject("kept");
    world.keepAcrossScenes(kept);
    world.scenes().loadScene("A");
    runner.step();
    EXPECT_EQ(world.scenes().activeSceneName(), "A");
    ASSERT_NE(world.find("fromA"), nullptr);
    auto op = world.scenes().loadSceneAsync("B");
    // Holding back activation parks the load: however many frames pass, progress stays at 0.9,
    // isDone stays false and scene A remains. Releasing it completes the change within one step.
    op->allowSceneActivation = false;
    runner.step(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    runner.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.find("fromA"), nullptr);
    EXPECT_NE(world.find("fromB"), nullptr);
    EXPECT_NE(world.find("kept"), nullptr);
    // An unregistered name throws at the call, not in a later frame.
    EXPECT_THROW(world.scenes().loadScene("nope"), std::invalid_argument);
    EXPECT_EQ(built, 1);
}

// Ten steps of 0.02 s give 0.2 s unscaled and 0.2 * 0.5 = 0.1 s scaled. The realtime value follows
// the runner's simulated clock too, so the test does not depend on how fast the machine is.
TEST_F(WorldTest, TimeScaleAffectsScaledTimeOnly) {
    world.setTimeScale(0.5);
    runner.step(10);
    EXPECT_NEAR(world.time().time, 0.1, 1e-9);
    EXPECT_NEAR(world.time().unscaledTime, 0.2, 1e-9);
    EXPECT_NEAR(world.time().realtimeSinceStartup, 0.2, 1e-9);
    EXPECT_EQ(world.time().frameCount, 10);
}

}  // namespace

namespace {

// Destroys another object and creates one while its scene is being unloaded.
class Tidier : public engine::Component {
public:
    // Set by the scene builder to an object of the same scene, which the unload would otherwise
    // remove by itself.
    engine::Ref<engine::GameObject> other;

protected:
    // Runs in the middle of the unload and changes the set of objects twice, by removing one with
    // its child and by adding another, so the unload cannot rely on the set staying still.
    void onDestroy() override {
        if (auto* o = other.get()) world().destroyImmediate(*o);
        world().createObject("bornDuringUnload");
    }
};

TEST(WorldUnload, CallbacksMayDestroyAndCreateObjectsWhileTheSceneGoes) {
    engine::World world;
    engine::HeadlessRunner runner(world);
    world.scenes().registerScene("A", [](engine::World& w) {
        auto& a = w.createObject("a");
        auto& b = w.createObject("b");
        w.createObject("child", &b.transform());
        a.addComponent<Tidier>().other = &b;
    });
    world.scenes().registerScene("B", [](engine::World& w) { w.createObject("fromB"); });
    world.scenes().loadScene("A");
    runner.step();
    world.scenes().loadScene("B");
    runner.step();
    EXPECT_EQ(world.find("a"), nullptr);
    EXPECT_EQ(world.find("child"), nullptr);
    EXPECT_NE(world.find("fromB"), nullptr);
    // The object list must hold no destroyed entries, whether they went through the unload, as a
    // did, or through the callback, as b may have.
    for (const auto& o : world.objects()) EXPECT_FALSE(o->destroyed());
}

}  // namespace

namespace {

bool endsWith(const std::string& line, std::string_view suffix) { return line.ends_with(suffix); }

// Keeps the journal's own order, whichever suffix matched. A line matching two suffixes would be
// returned twice, so callers pass suffixes that exclude each other.
std::vector<std::string> linesEndingWith(const Journal& journal, std::initializer_list<std::string_view> suffixes) {
    std::vector<std::string> out;
    for (const auto& line : journal.lines)
        for (auto suffix : suffixes)
            if (endsWith(line, suffix)) out.push_back(line);
    return out;
}

// Enough objects that the update lists are compacted several times while the scene goes, with kept
// objects between the departing ones so the lists' order and slots must survive the compactions.
TEST(WorldUnload, ALargeSceneLeavesInOrderAndTheKeptObjectsUpdateAsBefore) {
    constexpr int kChildren = 150, kFlat = 150;
    Journal journal;
    engine::World world;
    engine::HeadlessRunner runner(world);
    world.scenes().registerScene("A", [&](engine::World& w) {
        auto& menu = w.createObject("menu");
        for (int i = 0; i < kChildren; ++i)
            w.createObject("c", &menu.transform()).addComponent<Recorder>(&journal, "c" + std::to_string(i));
        for (int i = 0; i < kFlat; ++i) {
            // Indices 0, 3, 6 and so on up to 147 are kept: 50 of the 150 flat objects, each
            // followed by two that leave.
            const bool kept = i % 3 == 0;
            auto& o = w.createObject("f");
            o.addComponent<Recorder>(&journal, (kept ? "k" : "f") + std::to_string(i));
            if (kept) w.keepAcrossScenes(o);
        }
    });
    world.scenes().registerScene("B", [](engine::World&) {});
    world.scenes().loadScene("A");
    runner.step();
    // Drops the lines from building and from the first frame, so only the unload and what follows
    // are compared.
    journal.lines.clear();
    world.scenes().loadScene("B");
    runner.step();

    std::vector<std::string> expected;
    // A tree leaves in two passes: all children are disabled in creation order, c0 to c149, and
    // then destroyed in reverse, c149 to c0. The flat objects after it are each disabled and
    // destroyed before the next one's turn.
    for (int i = 0; i < kChildren; ++i) expected.push_back("c" + std::to_string(i) + ".onDisable");
    for (int i = kChildren - 1; i >= 0; --i) expected.push_back("c" + std::to_string(i) + ".onDestroy");
    for (int i = 0; i < kFlat; ++i)
        if (i % 3 != 0) {
            expected.push_back("f" + std::to_string(i) + ".onDisable");
            expected.push_back("f" + std::to_string(i) + ".onDestroy");
        }
    EXPECT_EQ(linesEndingWith(journal, {".onDisable", ".onDestroy"}), expected);

    journal.lines.clear();
    runner.step(2);
    std::vector<std::string> updates;
    // Both frames must list k0, k3 up to k147 in that order, so a lost, doubled or swapped slot
    // would show.
    for (int frame = 0; frame < 2; ++frame)
        for (int i = 0; i < kFlat; i += 3) updates.push_back("k" + std::to_string(i) + ".update");
    EXPECT_EQ(linesEndingWith(journal, {".update"}), updates);
    // Scene B builds nothing, so only the 50 kept objects remain; the menu and its children are
    // gone.
    EXPECT_EQ(world.objectCount(), static_cast<std::size_t>(kFlat / 3));
}

}  // namespace
