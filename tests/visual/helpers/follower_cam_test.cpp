/*
 * Runs a camera follower through a stepped world and checks where the camera ends up. The fixture
 * puts the camera at (0, 1, -10), creates a target object and links the two; a test then sets
 * public fields, moves the target, steps frames and reads the position back. The tests that rely
 * on the offset run one frame before moving the target, so that the offset comes from the start
 * positions.
 */
#include "src/visual/follower_cam.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/visual/helpers/visual_fixture.h"

namespace {

using engine::Vec3;
using VimoUtils::Visual::FollowerCam;

class FollowerCamTest : public visualtest::VisualFixture {
protected:
    void SetUp() override {
        auto& camObject = world.createObject("camera");
        camObject.transform().setPosition({0, 1, -10});
        cam = &camObject.addComponent<FollowerCam>();
        target = &world.createObject("hero");
        cam->target = target;
    }
    Vec3 camera() const { return cam->transform().position(); }
    // Moves the target by `delta` before each of `frames` frames.
    void walk(Vec3 delta, int frames) {
        for (int i = 0; i < frames; ++i) {
            target->transform().translate(delta);
            runner.step();
        }
    }

    FollowerCam* cam = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(FollowerCamTest, FollowsWithItsStartOffsetAndKeepsItsDepth) {
    runner.step();
    EXPECT_EQ(cam->offset, (Vec3{0, 1, -10}));
    // Adding the offset gives x = 3 + 0 and y = -2 + 1 = -1; z stays at -10 although the target's
    // own z is now 7.
    target->transform().setPosition({3, -2, 7});
    runner.step();
    EXPECT_EQ(camera(), (Vec3{3, -1, -10}));
}

TEST_F(FollowerCamTest, ConstrainedAxisIsClampedAndAnUnfollowedAxisStays) {
    cam->constrainedOnX = true;
    cam->minX = -5;
    cam->maxX = 5;
    cam->followOnY = false;
    // The offset is settled in this frame. Afterwards x = 8 is cut to 5 and x = -9 to -5, while y
    // stays at 1 with the target at 4.
    runner.step();
    target->transform().setPosition({8, 4, 0});
    runner.step();
    EXPECT_EQ(camera(), (Vec3{5, 1, -10}));
    target->transform().setPosition({-9, 4, 0});
    runner.step();
    EXPECT_EQ(camera(), (Vec3{-5, 1, -10}));
}

TEST_F(FollowerCamTest, WithoutTargetOrAxesTheCameraStaysPut) {
    cam->target = nullptr;
    runner.step(3);
    EXPECT_EQ(camera(), (Vec3{0, 1, -10}));

    cam->target = target;
    // The frames so far ran without a target, so the camera is initialised again now that it has
    // one.
    cam->InitCamera();
    cam->followOnX = cam->followOnY = false;
    walk({1, 1, 0}, 2);
    EXPECT_EQ(camera(), (Vec3{0, 1, -10}));

    cam->followOnX = cam->followOnY = true;
    // Both axes are followed again, so only the loss of the target can hold the camera still. The
    // fixture's raw pointer must not be used after this.
    world.destroyImmediate(*target);
    runner.step();
    EXPECT_EQ(camera(), (Vec3{0, 1, -10}));
}

TEST_F(FollowerCamTest, SmoothFollowLooksAheadWhereTheTargetRuns) {
    cam->useSmoothFollow = true;
    runner.step();
    // Steps of 0.05 leave the look-ahead at zero, while a single step of 0.2 sets it to 2 units in
    // the direction of travel, and a reversed step flips it at once.
    walk({0.05f, 0, 0}, 4);
    EXPECT_EQ(cam->lookAheadPosition, (Vec3{0, 0, 0}));
    walk({0.2f, 0, 0}, 1);
    EXPECT_EQ(cam->lookAheadPosition, (Vec3{2, 0, 0}));
    walk({-0.2f, 0, 0}, 1);
    EXPECT_EQ(cam->lookAheadPosition, (Vec3{-2, 0, 0}));
    // Standing still, the look-ahead returns by 0.7 units per second.
    walk({}, 1);
    EXPECT_NEAR(cam->lookAheadPosition.x, -2 + 0.7 * kStep, 1e-5);

    // Just under 2 units of look-ahead remain, which takes about 2.9 seconds at 0.7 per second;
    // only then can the camera settle on the target itself.
    runner.runFor(10);
    EXPECT_EQ(cam->lookAheadPosition, (Vec3{0, 0, 0}));
    EXPECT_NEAR(camera().x, target->transform().position().x, 1e-3);
    EXPECT_NEAR(camera().y, 0, 1e-3);  // the offset counts only when asked for
    EXPECT_EQ(camera().z, -10);
}

TEST_F(FollowerCamTest, SmoothFollowApproachesWithoutOvershooting) {
    cam->useSmoothFollow = true;
    cam->useOffsetForSmooth = true;
    runner.step();
    target->transform().setPosition({0.1f, 0, 0});  // below the look-ahead threshold
    float last = camera().x;
    for (int i = 0; i < 40; ++i) {
        runner.step();
        EXPECT_GE(camera().x, last);
        // The small slack absorbs float rounding, not a real overshoot.
        EXPECT_LE(camera().x, 0.1f + 1e-6f);
        last = camera().x;
    }
    EXPECT_NEAR(last, 0.1f, 1e-3);
    EXPECT_NEAR(camera().y, 1, 1e-4);
}

}  // namespace
