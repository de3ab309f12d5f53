// The control bar slides away after four seconds without pointer input and back on the next.
#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_source.h"
#include "src/video/controls/control_move_time.h"
#include "src/video/controls/video_controls_manager.h"

namespace {

using VimoUtils::Interface::Video::controlMoveTime;
using VimoUtils::Interface::Video::VideoControlElement;
using VimoUtils::Interface::Video::VideoControlsManager;

constexpr double kStep = 0.05;
constexpr float kShown = -4, kHidden = -6;

class ControlsTest : public ::testing::Test {
protected:
    // The element's position and its two end points are set before the first step, so the manager
    // starts with a bar that is already fully shown. That step also uses up 0.05 seconds of the
    // idle time.
    void SetUp() override {
        auto& bar = world.createObject("Bar");
        bar.transform().setPosition({0, kShown});
        element = &bar.addComponent<VideoControlElement>();
        element->visiblePosition = {0, kShown};
        element->hiddenPosition = {0, kHidden};
        world.createObject("Controls").addComponent<VideoControlsManager>().elements.push_back(element);
        runner.step();
    }
    float y() const { return element->transform().position().y; }
    // Delivers one pointer movement and advances exactly one step, so the caller can check the
    // reaction immediately.
    void moveMouse(float x) {
        engine::InputScript script(world, kStep);
        script.at(1, [x](engine::InputSource& s) { s.mouseMove({x, 10}); });
        runner.step();
    }

    engine::World world;
    engine::HeadlessRunner runner{world, kStep};
    VideoControlElement* element = nullptr;
};

TEST_F(ControlsTest, HidesAfterFourSecondsWithoutInputAndShowsOnTheNextMovement) {
    // With the step from SetUp this is 3.95 seconds, just short of the limit. The next 0.2 seconds
    // pass it.
    runner.runFor(3.9);
    EXPECT_TRUE(element->showing);
    EXPECT_FLOAT_EQ(y(), kShown);
    runner.runFor(0.2);
    EXPECT_FALSE(element->showing);
    // The whole way takes moveSpeed (0.5 s).
    runner.runFor(0.2);
    EXPECT_GT(y(), kHidden);
    EXPECT_LT(y(), kShown);
    runner.runFor(0.4);
    EXPECT_NEAR(y(), kHidden, 1e-4);

    moveMouse(100);
    EXPECT_TRUE(element->showing);
    runner.runFor(0.6);
    EXPECT_NEAR(y(), kShown, 1e-4);
}

TEST_F(ControlsTest, TurningBackHalfWayTakesOnlyTheRemainingShareOfTheTime) {
    // The second argument bounds the wait in seconds, so a bar that does not move ends in a failed
    // check rather than an endless loop.
    runner.runUntil([&] { return !element->showing; }, 5);
    runner.runUntil([&] { return y() <= (kShown + kHidden) / 2; }, 1);
    moveMouse(50);
    // About half the way back: a quarter of a second rather than half.
    runner.runFor(0.3);
    // 0.3 seconds is enough for half the way at 0.25 seconds, but not for a move that takes the
    // full 0.5.
    EXPECT_NEAR(y(), kShown, 1e-4);
}

TEST_F(ControlsTest, AHeldButtonKeepsTheControlsShown) {
    engine::InputScript script(world, kStep);
    // The button is pressed and not released, so there is a single input event in six seconds.
    // Holding it has to count as activity by itself.
    script.at(1, [](engine::InputSource& s) { s.mouseButton(1, true); });
    runner.runFor(6);
    EXPECT_TRUE(element->showing);
    EXPECT_FLOAT_EQ(y(), kShown);
}

TEST(ControlMoveTimeTest, IsTheDistancesShareOfTheFullTime) {
    // The way left is 4 of a full 10, so the move takes 0.4 of 0.5 seconds, which is 0.2.
    EXPECT_FLOAT_EQ(controlMoveTime({0, 0}, {10, 0}, {0, 0}, {4, 0}, 0.5f), 0.2f);
    // A full distance of zero must give zero rather than a division by zero.
    EXPECT_FLOAT_EQ(controlMoveTime({0, 0}, {0, 0}, {0, 0}, {4, 0}, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(controlMoveTime({0, 0}, {10, 0}, {0, 0}, {4, 0}, 0.0f), 0.0f);
}

}  // namespace
