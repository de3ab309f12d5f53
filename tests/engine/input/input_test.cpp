/*
 * Feeds scripted touches, mouse clicks and keys into a world stepped 0.5 s at a time, and checks
 * what a component would read in each frame. The script queues events for numbered frames, and the
 * input object turns them into touch phases and key and button states, with a touch also driving
 * mouse button 0 and the pointer. Much of the file is about spreading events over frames, so that
 * a press and its release are both seen.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public ::testing::Test {
protected:
    engine::World world;
    engine::HeadlessRunner runner{world, 0.5};
    engine::Input& input = engine::Input::of(world);
    // Gets the runner's step length so that durations can be turned into frames: 2 s at 0.5 s per
    // frame is 4 frames.
    engine::InputScript script{world, runner.stepSeconds()};
};

// One frame as seen by a pointer-driven component.
struct FrameRow {
    int frame;
    std::optional<TouchPhase> firstTouch;  // none: no touch on the screen
    bool down, held, up;
    // Stays where the last touch left it, also in frames without a touch.
    Vec2 pointer;
};

std::string describe(const engine::Input& in) {
    std::string s = "touches=" + std::to_string(in.touchCount());
    if (in.touchCount() > 0) s += " phase=" + std::to_string(static_cast<int>(in.touch(0).phase));
    s += " down=" + std::to_string(in.getMouseButtonDown(0)) + " held=" + std::to_string(in.getMouseButton(0)) +
         " up=" + std::to_string(in.getMouseButtonUp(0));
    return s;
}

TEST_F(InputTest, ScriptedTapsGiveTouchPhasesAndPointerButtonsFrameByFrame) {
    // The tap goes down in frame 2 and up in frame 3. The drag goes down in frame 5, moves 10 per
    // frame in frames 6 to 8 and lifts in frame 9.
    script.tap(2, {10, 20})
        .drag(5, {0, 0}, {30, 0}, 3)
        .at(10,
            [](engine::InputSource& s) {  // a whole tap delivered between two frames
                // Both events are queued for frame 10, yet the release shows in frame 11;
                // delivered together, the tap would never appear as pressed.
                s.touchDown(4, {7, 7});
                s.touchUp(4, {7, 7});
            })
        .at(13,
            [](engine::InputSource& s) {
                s.touchDown(0, {1, 1});
            })
        .cancel(14);
    const std::vector<FrameRow> expected{
        {1, std::nullopt, false, false, false, {0, 0}},       {2, TouchPhase::Began, true, true, false, {10, 20}},
        {3, TouchPhase::Ended, false, false, true, {10, 20}}, {4, std::nullopt, false, false, false, {10, 20}},
        {5, TouchPhase::Began, true, true, false, {0, 0}},    {6, TouchPhase::Moved, false, true, false, {10, 0}},
        {7, TouchPhase::Moved, false, true, false, {20, 0}},  {8, TouchPhase::Moved, false, true, false, {30, 0}},
        {9, TouchPhase::Ended, false, false, true, {30, 0}},  {10, TouchPhase::Began, true, true, false, {7, 7}},
        {11, TouchPhase::Ended, false, false, true, {7, 7}},  {12, std::nullopt, false, false, false, {7, 7}},
        {13, TouchPhase::Began, true, true, false, {1, 1}},   {14, TouchPhase::Canceled, false, false, true, {1, 1}},
        {15, std::nullopt, false, false, false, {1, 1}},
    };
    for (const auto& row : expected) {
        runner.step();
        // Adds the frame number and the input state to the message of any check that fails below.
        SCOPED_TRACE("frame " + std::to_string(row.frame) + ": " + describe(input));
        ASSERT_EQ(input.touchCount(), row.firstTouch ? 1 : 0);
        if (row.firstTouch) {
            EXPECT_EQ(input.touch(0).phase, *row.firstTouch);
        }
        EXPECT_EQ(input.getMouseButtonDown(0), row.down);
        EXPECT_EQ(input.getMouseButton(0), row.held);
        EXPECT_EQ(input.getMouseButtonUp(0), row.up);
        EXPECT_EQ(input.mousePosition(), row.pointer);
        // Touches drive button 0 and must leave the other mouse buttons alone.
        EXPECT_FALSE(input.getMouseButton(1) || input.getMouseButtonDown(2));
    }
    EXPECT_TRUE(script.finished());
}

TEST_F(InputTest, HoldLastsItsDurationAndKeysGoDownHeldUp) {
    script.hold(1, {5, 5}, 2.0).pressKey(2, KeyCode::Escape).holdKey(2, engine::letterKey('W'), 1.0);
    std::vector<std::string> frames;
    for (int f = 1; f <= 6; ++f) {
        runner.step();
        // Each string reads: pointer held and up, then Escape down, held and up, then W held. The
        // script asked for capital W and the check uses 'w': both are the same key.
        frames.push_back(
            std::to_string(input.getMouseButton(0)) + std::to_string(input.getMouseButtonUp(0)) + " " +
            std::to_string(input.getKeyDown(KeyCode::Escape)) + std::to_string(input.getKey(KeyCode::Escape)) +
            std::to_string(input.getKeyUp(KeyCode::Escape)) + " " + std::to_string(input.getKey(KeyCode('w'))));
    }
    // 2 s at 0.5 s per frame: down on 1, up on 5. Escape: down 2, up 3. W held 2..3, up on 4.
    EXPECT_EQ(frames,
              (std::vector<std::string>{"10 000 0", "10 110 1", "10 001 1", "10 000 0", "01 000 0", "00 000 0"}));
}

TEST_F(InputTest, SecondChangeOfAFingerInOneFrameWaitsForTheNextFrame) {
    script.at(1,
              [](engine::InputSource& s) {
                  s.touchDown(0, {1, 1});
              })
        .at(2, [](engine::InputSource& s) {
            // The release is taken in frame 2. The three events after it wait for frame 3, where
            // the finger begins again at (4, 4).
            s.touchUp(0, {2, 2});
            s.touchMove(0, {3, 3});  // belongs to the next touch of this finger
            s.touchDown(0, {4, 4});
            s.key(KeyCode::Return, true);  // queued after held-back events: keeps its order
        });
    runner.step(2);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(0).position, (Vec2{2, 2}));
    // The key has no conflict of its own, but letting it overtake the held-back touch would change
    // the order of events.
    EXPECT_FALSE(input.getKey(KeyCode::Return));
    runner.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (Vec2{4, 4}));
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getKeyDown(KeyCode::Return));
}

TEST_F(InputTest, PointerFollowsOneFingerAndTakesUpOnlyANewOne) {
    script.at(1,
              [](engine::InputSource& s) {
                  s.touchDown(0, {1, 1});
              })
        .at(2,
            [](engine::InputSource& s) {
                s.touchDown(1, {9, 9});
            })
        .at(3,
            [](engine::InputSource& s) {
                s.touchUp(0, {1, 1});
            })
        .at(5, [](engine::InputSource& s) {
            s.touchDown(2, {5, 5});
        });
    runner.step(3);
    EXPECT_TRUE(input.getMouseButtonUp(0));
    // A finger is still listed in the frame in which it ends, so finger 0 counts along with finger
    // 1.
    EXPECT_EQ(input.touchCount(), 2);
    runner.step();  // finger 1 is still down, but it did not start the pointer
    EXPECT_FALSE(input.getMouseButton(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{1, 1}));
    runner.step();
    // Finger 2 went down after the pointer was free and so takes it over, although finger 1 is
    // still on the screen.
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), (Vec2{5, 5}));
}

TEST_F(InputTest, MouseClickAndWorldTapsNeedAConverter) {
    // Fails while the script is being written, before a frame has run, because there is no way yet
    // to get a screen position.
    EXPECT_THROW(script.tapWorld(1, {1, 2, 0}), std::logic_error);
    script.setWorldToScreen([](engine::Vec3 p) { return Vec2{p.x * 100, p.y * 100}; });
    // The tap lands at (1 * 100, 2 * 100). The click presses button 2 in frame 3 and releases it
    // in frame 4.
    script.tapWorld(1, {1, 2, 0}).click(3, {40, 50}, 2);
    runner.step();
    EXPECT_EQ(input.touch(0).position, (Vec2{100, 200}));
    runner.step(2);
    EXPECT_TRUE(input.getMouseButtonDown(2));
    // The earlier tap had made a touch the pointer's source; the click hands it back to the mouse.
    EXPECT_FALSE(input.pointerFromTouch());
    EXPECT_EQ(input.mousePosition(), (Vec2{40, 50}));
    runner.step();
    EXPECT_TRUE(input.getMouseButtonUp(2));
}

TEST(KeyCodeTest, LettersMapTo97To122) {
    EXPECT_EQ(static_cast<int>(engine::letterKey('a')), 97);
    // Capitals give the code of the small letter, so 'Z' is 122 like 'z'; a character that is no
    // letter gives None.
    EXPECT_EQ(static_cast<int>(engine::letterKey('Z')), 122);
    EXPECT_EQ(engine::letterKey('1'), KeyCode::None);
}

}  // namespace
