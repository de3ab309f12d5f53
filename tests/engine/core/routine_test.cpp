/*
 * Checks on which frame a routine resumes after each kind of wait, and what ends it early.
 * Routines are started on a bare component of a headless world that advances 0.1 s per step, and
 * they either record the frame count or bump a counter. A routine runs up to its first wait as
 * soon as it is started, so counters are usually one ahead of the frames stepped.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"

namespace {

struct Host : engine::Component {};

class RoutineTest : public ::testing::Test {
public:
    engine::World world;
    // The members are initialised in this order: the runner and the host both need the world built
    // before them.
    engine::HeadlessRunner runner{world, 0.1};
    Host& host = world.createObject("host").addComponent<Host>();
    std::vector<std::int64_t> frames;
    void mark() { frames.push_back(world.time().frameCount); }
};

engine::Routine endOfFrameLoop(RoutineTest* t, int times) {
    for (int i = 0; i < times; ++i) {
        co_await engine::EndOfFrame{};
        t->frames.push_back(engine::World::current().time().frameCount);
    }
}

TEST_F(RoutineTest, EndOfFrameInALoopResumesOncePerFrame) {
    host.startRoutine(endOfFrameLoop(this, 3));
    runner.step(5);
    // Started before frame 1, the loop resumes at the end of frames 1, 2 and 3 and then finishes;
    // the last two steps add nothing.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

engine::Routine waits(RoutineTest* t, bool* flag) {
    t->mark();  // runs at once, before the first wait
    co_await engine::NextFrame{};
    t->mark();
    co_await engine::Seconds{0.3};
    t->mark();
    co_await engine::RealSeconds{0.2};
    t->mark();
    co_await engine::Until{[flag] { return *flag; }};
    t->mark();
}

TEST_F(RoutineTest, WaitsResumeAtTheExpectedFrames) {
    bool flag = false;
    world.setTimeScale(0.5);  // 0.3 scaled seconds take 6 frames of 0.1 s
    host.startRoutine(waits(this, &flag));
    runner.step(12);
    flag = true;
    runner.step(1);
    // Start at 0, next frame 1, then 0.3 s at 0.05 scaled seconds per frame gives 7. The real-time
    // wait ignores the scale: 0.2 s is two frames, so 9. The flag is set after frame 12 and seen
    // in 13.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 7, 9, 13}));
}

engine::Routine child(RoutineTest* t) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    t->mark();
}
engine::Routine parent(RoutineTest* t) {
    co_await child(t);
    t->mark();
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    host.startRoutine(parent(this));
    runner.step(4);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], 2);
    // The parent may go on in the frame in which the child ended or in the one after; both are
    // accepted.
    EXPECT_LE(frames[1] - frames[0], 1);
}

engine::Routine forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentAndOnStop) {
    int a = 0, b = 0;
    auto handle = host.startRoutine(forever(&a));
    auto& other = world.createObject("other").addComponent<Host>();
    other.startRoutine(forever(&b));
    runner.step(2);
    handle.stop();
    EXPECT_TRUE(handle.finished());
    world.destroy(other.gameObject());
    runner.step(3);
    // One tick at the start and one in each of frames 1 and 2, then the stop.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);  // the deferred destroy lets the frame's routines run once more
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutines) {
    int a = 0;
    host.startRoutine(forever(&a));
    runner.step(1);
    host.gameObject().setActive(false);
    runner.step(3);
    // One tick at the start and one in frame 1; none after the object was deactivated.
    EXPECT_EQ(a, 2);
}

engine::Routine nextFrameOnly(int* ticks) {
    co_await engine::NextFrame{};
    ++*ticks;
}

// An owner's routines that ended on their own must not hide the ones it starts later from a stop.
TEST_F(RoutineTest, StoppingAnOwnerAfterSomeOfItsRoutinesEndedStopsTheRest) {
    int ended = 0, later = 0, bystander = 0;
    host.startRoutine(nextFrameOnly(&ended));
    auto& other = world.createObject("other").addComponent<Host>();
    other.startRoutine(forever(&bystander));
    runner.step(2);
    ASSERT_EQ(ended, 1);
    host.startRoutine(forever(&later));
    runner.step(1);
    host.stopAllRoutines();
    runner.step(2);
    // One tick at the start and one in frame 3, before the stop.
    EXPECT_EQ(later, 2);
    // One tick at the start plus five frames: the other owner's routine is untouched, and it is
    // the one still running below.
    EXPECT_EQ(bystander, 6);
    EXPECT_EQ(world.routines().running(), 1u);
}

TEST_F(RoutineTest, TimedAndRepeatingCalls) {
    int once = 0, repeated = 0;
    host.invoke([&] { ++once; }, 0.25);
    host.invokeRepeating([&] { ++repeated; }, 0.0, 0.2);
    runner.step(2);
    // After two steps the time is 0.2, short of 0.25; the third step reaches 0.3 and makes the
    // call.
    EXPECT_EQ(once, 0);
    runner.step(1);
    EXPECT_EQ(once, 1);
    runner.step(7);  // t = 1.0
    host.cancelInvokes();
    runner.step(5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);  // first call on the next frame (0.1), then 0.3 ... 0.9
}

}  // namespace
