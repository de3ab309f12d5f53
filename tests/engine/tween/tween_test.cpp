/*
 * Checks tweens on simulated time: a headless runner advances the world 0.1 s a step, so each
 * duration turns into a count of steps after which the transform and the completion counters are
 * compared. Creating a tween only registers it with the world; stepping the runner moves it, and
 * kill() or destroying its target ends it early. The easing and arc-length tests need no world and
 * call the maths directly.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/tween/arc_length_path.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

struct EaseCase {
    engine::Ease ease;
    float t, expected;
};

TEST(Easing, ValuesAtSamplePoints) {
    // The exponential rows follow powers of two: InExpo at 0.5 is 2^-5 = 0.03125. At 0 the same
    // formula would give 2^-10, about 0.001, which the 1e-5 tolerance rejects, so the ends must be
    // exact. OutBack passes 1 on its way, hence 1.0877 at the middle.
    const EaseCase cases[] = {
        {engine::Ease::Linear, 0.25f, 0.25f},        {engine::Ease::InExpo, 0.f, 0.f},
        {engine::Ease::InExpo, 0.5f, 0.03125f},      {engine::Ease::InExpo, 1.f, 1.f},
        {engine::Ease::OutExpo, 0.5f, 0.96875f},     {engine::Ease::OutExpo, 1.f, 1.f},
        {engine::Ease::InOutExpo, 0.25f, 0.015625f}, {engine::Ease::InOutExpo, 0.5f, 0.5f},
        {engine::Ease::InOutExpo, 0.75f, 0.984375f}, {engine::Ease::OutBack, 0.f, 0.f},
        {engine::Ease::OutBack, 0.5f, 1.0876975f},   {engine::Ease::OutBack, 1.f, 1.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::applyEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
}

class TweenTest : public ::testing::Test {
protected:
    // The declaration order matters: runner and obj are both initialised from world, so it must be
    // constructed before them.
    engine::World world;
    engine::HeadlessRunner runner{world, 0.1};
    engine::GameObject& obj = world.createObject("o");
};

// With no ease set the motion is linear: one step of 0.1 s out of 0.5 s covers a fifth of the way,
// x = 2. The callback is still due after four steps and fires in the fifth.
TEST_F(TweenTest, MoveReachesTargetAndCompletesOnALaterUpdate) {
    int completed = 0;
    engine::tweens::move(obj, {10, 0, 0}, 0.5f).setOnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    runner.step(1);
    EXPECT_NEAR(obj.transform().position().x, 2, 1e-4);
    runner.step(3);
    EXPECT_EQ(completed, 0);
    runner.step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(obj.transform().position().x, 10, 1e-4);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdateNotInTheCreatingCall) {
    int completed = 0;
    // The callback is attached after scale() has returned, so a tween that finished inside the
    // creating call would be over before it had one.
    auto h = engine::tweens::scale(obj, {2, 2, 1}, 0).setOnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(h.done());
    runner.step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(obj.transform().localScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(TweenTest, DelayPostponesStartValues) {
    obj.transform().setPosition({1, 0, 0});
    engine::tweens::move(obj, {3, 0, 0}, 0.2f).setDelay(0.2f);
    runner.step(1);
    obj.transform().setPosition({2, 0, 0});  // start value is taken when the delay ends
    // Two more steps bring the time to 0.3 s, which is 0.1 s into a 0.2 s move. From the late
    // start value that gives 2 + (3 - 2) / 2 = 2.5; a start taken at creation would give 2.
    runner.step(2);
    EXPECT_NEAR(obj.transform().position().x, 2.5, 1e-4);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    int completed = 0;
    engine::tweens::rotateZ(obj, 90, 1).setOnComplete([&] { ++completed; });
    runner.step(1);
    engine::tweens::kill(obj, false);
    // Two seconds, twice the tween's length, so a tween that survived the kill would have
    // completed by now.
    runner.step(20);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(engine::tweens::isTweening(obj));
    engine::tweens::rotateZ(obj, 90, 1).setOnComplete([&] { ++completed; });
    runner.step(1);
    // Completing runs the callback inside kill() itself and puts the target at its end value, with
    // no further step.
    engine::tweens::kill(obj, true);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(obj.transform().localRotationZ(), 90);
}

// A completion that starts the next tween of a chain while kill() completes: the lists grow under
// the kill, and the new tween is not completed with the old ones but runs on its own time.
TEST_F(TweenTest, CompletingAChainStartsItsNextTweenWithoutCompletingIt) {
    int firsts = 0, seconds = 0;
    for (int i = 0; i < 40; ++i)  // enough tweens waiting to start that the list must grow
        engine::tweens::move(obj, {1, 0, 0}, 1).setOnComplete([&] {
            ++firsts;
            engine::tweens::rotateZ(obj, 90, 1).setOnComplete([&] { ++seconds; });
        });
    engine::tweens::kill(obj, true);
    EXPECT_EQ(firsts, 40);
    EXPECT_EQ(seconds, 0);
    EXPECT_TRUE(engine::tweens::isTweening(obj));
    // Five seconds is ample for the one-second rotations, which all start together during the
    // kill.
    runner.step(50);
    EXPECT_EQ(seconds, 40);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    int completed = 0;
    engine::tweens::move(obj, {5, 5, 0}, 0.3f).setOnComplete([&] { ++completed; });
    // Destroyed before the first step; the ten steps outlast the 0.3 s tween, so a late callback
    // would show, and the manager must have dropped its entry.
    world.destroy(obj);
    runner.step(10);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine::TweenManager::of(world).count(), 0u);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAndJumpLands) {
    std::vector<engine::Vec3> pts{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    EXPECT_NEAR(engine::tweens::catmullRom(pts, 0.5f).y, 1, 1e-5);
    EXPECT_NEAR(engine::tweens::catmullRom(pts, 1.f).x, 2, 1e-5);
    // Two of the four steps are half the length, and as the arc is symmetric, that is its top at x
    // = 1. The last argument turns the object along its heading.
    engine::tweens::path(obj, pts, 0.4f, true);
    runner.step(2);
    EXPECT_NEAR(obj.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(obj.transform().rotationZ(), 0, 1.0);  // heading right at the top of the arc
    runner.step(2);
    auto& hopper = world.createObject("h");
    // Two hops in 0.4 s take 0.2 s each, so the first step lands on the peak of the first hop, at
    // height 1.
    engine::tweens::jump(hopper, {4, 0, 0}, 1, 2, 0.4f);
    runner.step(1);
    EXPECT_NEAR(hopper.transform().position().y, 1, 1e-4);  // top of the first hop
    runner.step(3);
    EXPECT_EQ(hopper.transform().position(), (engine::Vec3{4, 0, 0}));
}

TEST_F(TweenTest, PathKeepsOneSpeedOverUnevenlySpacedPoints) {
    // Segments from 2.3 to 9.4 units long: timed per segment, the picture would surge and crawl.
    const std::vector<engine::Vec3> pts{{5.1701f, 4.4792f, 0},   {-2.8695f, 4.4347f, 0},  {-2.7430f, 2.1423f, 0},
                                        {6.6242f, 1.8913f, 0},   {6.9936f, -0.9123f, 0},  {4.1229f, -1.3500f, 0},
                                        {-0.0385f, -1.3079f, 0}, {-4.4110f, -1.2744f, 0}, {-8.1783f, -1.3119f, 0}};
    engine::tweens::path(obj, pts, 4.f);
    std::vector<float> steps;
    // Measured from the first path point, not from where the object stands, so that the jump onto
    // the path is not counted as a step.
    engine::Vec3 last = pts.front();
    for (int i = 0; i < 40; ++i) {
        runner.step(1);
        steps.push_back((obj.transform().position() - last).length());
        last = obj.transform().position();
    }
    EXPECT_NEAR(last.x, pts.back().x, 1e-3);
    EXPECT_NEAR(last.y, pts.back().y, 1e-3);
    // About 38 units in 40 steps is some 0.95 a step. With equal time for each of the eight
    // segments, a step would vary from about 0.46 to 1.9, far outside the 10% allowed.
    const float mean = engine::tweens::ArcLengthPath(pts).length() / 40.f;
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], mean, mean * 0.1f) << "step " << i;
}

// The uneven spacing tells distance from curve parameter: the middle point lies at x = 1, while
// half the length is near x = 5. Coinciding points have no length to divide by and must yield the
// point itself, and an empty list the zero vector.
TEST(ArcLengthPath, EndsOnItsPointsAndToleratesDegenerateInput) {
    engine::tweens::ArcLengthPath line({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
    EXPECT_GE(line.length(), 10.f);  // the curve swings a little past its middle point
    EXPECT_LT(line.length(), 10.5f);
    EXPECT_NEAR(line.at(0.5f).x, 5, 0.15) << "halfway by distance, not at the middle point";
    EXPECT_NEAR(line.at(1.f).x, 10, 1e-4);
    EXPECT_NEAR(line.at(2.f).x, 10, 1e-4) << "past the end stays at the end";
    EXPECT_EQ(engine::tweens::ArcLengthPath({{3, 3, 0}, {3, 3, 0}}).at(0.5f), (engine::Vec3{3, 3, 0}));
    EXPECT_EQ(engine::tweens::ArcLengthPath({}).at(0.5f), (engine::Vec3{}));
}

struct Host : engine::Component {};

// The coroutine outlives this call and keeps only the two pointers, so the object and the flag
// must last until it resumes.
engine::Routine waitForTween(engine::GameObject* o, bool* done) {
    co_await engine::tweens::waitFor(engine::tweens::moveLocal(*o, {1, 0, 0}, 0.3f));
    *done = true;
}

TEST_F(TweenTest, RoutineWaitsForCompletion) {
    bool done = false;
    obj.addComponent<Host>().startRoutine(waitForTween(&obj, &done));
    // The move needs three steps: after two the routine must still be suspended, and the fourth
    // leaves it one step to resume.
    runner.step(2);
    EXPECT_FALSE(done);
    runner.step(2);
    EXPECT_TRUE(done);
}

}  // namespace
