/*
 * Runs an animator on a headless world and checks the state it reports, its clock and its finished
 * flag. Time passes just through the runner, in frames of 0.25 s, so the spans used below are
 * whole numbers of frames. Console echo is switched off before a test and on again after it.
 */
#include "engine/physics/animator.h"

#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ConsoleLog::setEcho(false); }
    void TearDown() override { engine::ConsoleLog::setEcho(true); }
    engine::World world;
    engine::HeadlessRunner runner{world, 0.25};
    engine::Animator& animator = world.createObject("fairy").addComponent<engine::Animator>();
};

TEST_F(AnimatorTest, PlaysNamedStatesAndTellsWhenAStateHasFinished) {
    animator.addState("fairyidle", 1, true);
    animator.addState("fairygood", 1);
    animator.setDefaultState("fairyidle");
    EXPECT_EQ(animator.currentState(), "fairyidle");
    runner.runFor(2);
    EXPECT_FALSE(animator.isStateFinished());  // looping
    EXPECT_TRUE(animator.play("fairygood"));
    // Three frames of a state one second long give 0.75; the fourth frame below completes it.
    runner.runFor(0.75);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
    EXPECT_FALSE(animator.isStateFinished());
    runner.runFor(0.25);
    EXPECT_TRUE(animator.isStateFinished());
    // A refused name leaves the current state in place, as the next line checks.
    EXPECT_FALSE(animator.play("fairybad"));  // not declared
    EXPECT_TRUE(animator.isInState("fairygood"));
}

TEST_F(AnimatorTest, TimeStandsStillWhileDisabledAndFollowsSpeed) {
    animator.play("anything");  // no states declared: any name plays
    animator.setEnabled(false);
    runner.runFor(1);
    EXPECT_EQ(animator.stateTime(), 0);
    animator.setEnabled(true);
    runner.runFor(0.5);
    animator.setSpeed(2);
    runner.runFor(0.5);
    // The disabled second adds nothing: 0.5 s at speed 1 plus 0.5 s at speed 2 gives 0.5 + 1 =
    // 1.5.
    EXPECT_FLOAT_EQ(animator.stateTime(), 1.5f);
    animator.gameObject().setActive(false);
    runner.runFor(1);
    EXPECT_FLOAT_EQ(animator.stateTime(), 1.5f);
}

}  // namespace
