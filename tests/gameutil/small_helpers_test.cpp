/*
 * Runs three small components inside a stepped world: one restores an object's starting pose and
 * colour, one turns an object towards a point or touch, and one fakes a spin around the vertical
 * axis. Objects that need settings before they start are built inactive and then switched on.
 * Direct calls such as DoReset and LookAtCoord are checked at once, while touches, sleeping and
 * spinning need the runner to advance frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "src/gameutil/look_at_mouse.h"
#include "src/gameutil/object_resetter.h"
#include "src/gameutil/rotate_y.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using engine::LogKind;
using engine::Vec3;
using VimoUtils::GameUtil::LookAtMouse;
using VimoUtils::GameUtil::ObjectResetter;
using VimoUtils::GameUtil::RotateY;

class SmallHelpersTest : public testsupport::SteppedWorldFixture {};

TEST_F(SmallHelpersTest, ResetterPutsBackPlaceSizeTurnAndColour) {
    auto& parent = world.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    auto& go = world.createObject("piece", &parent.transform());
    // Kept inactive until the pose, the colour and ResetColor are set, so the resetter starts with
    // the finished state in place.
    go.setActive(false);
    go.transform().setPosition({1, 2, 0});
    go.transform().setLocalScale({2, 2, 1});
    go.transform().setRotationZ(30);
    auto& sprite = go.addComponent<engine::SpriteRenderer>();
    sprite.setColor({1, 0, 0, 1});
    auto& resetter = go.addComponent<ObjectResetter>();
    resetter.ResetColor = true;
    go.setActive(true);

    parent.transform().setPosition({0, 0, 0});  // the world position is what comes back
    go.transform().setLocalScale({5, 5, 1});
    go.transform().setRotationZ(90);
    sprite.setColor({0, 0, 1, 0.5f});
    resetter.DoReset();
    // The piece began at local x 1-10=-9. Restoring that under the parent's new place would give
    // -9, so 1 shows that the world position was kept.
    EXPECT_EQ(go.transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(go.transform().localScale(), Vec3(2, 2, 1));
    EXPECT_NEAR(go.transform().rotationZ(), 30, 1e-4);
    EXPECT_EQ(sprite.color(), (engine::Color{1, 0, 0, 1}));

    // The flag is read at each reset, so turning it off later leaves the new green alone.
    resetter.ResetColor = false;
    sprite.setColor({0, 1, 0, 1});
    resetter.DoReset();
    EXPECT_EQ(sprite.color(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(SmallHelpersTest, ResetterWantingAColourWithoutASpriteFailsAtCreation) {
    auto& go = world.createObject("bare");
    go.setActive(false);
    go.addComponent<ObjectResetter>().ResetColor = true;
    go.setActive(true);
    // The failure arrives as a logged exception naming the missing component; switching the object
    // on does not throw into the test.
    EXPECT_TRUE(log.has(LogKind::Exception, "SpriteRenderer"));
}

class LookAtMouseTest : public SmallHelpersTest {
protected:
    void SetUp() override {
        auto& cameraObject = world.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
        auto& go = world.createObject("cannon");
        // The targets in the tests are to be read relative to this point: (5, 1) lies straight
        // right of it and (1, 4) straight above.
        go.transform().setPosition({1, 1, 0});
        looker = &go.addComponent<LookAtMouse>();
    }
    float rotation() const { return looker->transform().rotationZ(); }
    // Folds an angle into -180 to 180, so angles a full turn apart compare equal: 270 against -90
    // differs by 360, which becomes 0.
    static float norm(float degrees) { return std::remainder(degrees, 360.f); }

    engine::Camera* camera = nullptr;
    LookAtMouse* looker = nullptr;
};

TEST_F(LookAtMouseTest, UpSidePointsAtTheTarget) {
    struct Case {
        Vec3 target;
        bool clamp;
        float expected;
    } cases[] = {
        {{1, 4, 0}, false, 0},                                                       // straight above
        {{5, 1, 0}, false, -90},                                                     // straight right
        {{-3, 1, 0}, false, 90}, {{1, -2, 0}, false, 180}, {{1, 1, 0}, false, -90},  // on the object: no direction
        {{4, -2, 0}, true, -90},                                                     // -45 degrees, limited to 0 .. 90
        {{-3, 1, 0}, true, 0},                                                       // 180, limited to 90
    };
    // The limits apply to the direction measured from the x axis, before the quarter turn that
    // makes the up side point there. Target (4, -2) lies at offset (3, -3), or -45 degrees; that
    // is raised to 0 and then turned to -90. The rows without clamp ignore both limits.
    looker->minAngle = 0;
    looker->maxAngle = 90;
    for (const Case& c : cases) {
        looker->clamp = c.clamp;
        looker->LookAtCoord(c.target);
        EXPECT_NEAR(norm(rotation() - c.expected), 0, 1e-3) << c.target.x << "," << c.target.y;
    }
    auto& target = world.createObject("target");
    target.transform().setPosition({1, 9, 0});
    looker->clamp = false;
    looker->LookAtObject(target);
    EXPECT_NEAR(norm(rotation()), 0, 1e-3);
}

TEST_F(LookAtMouseTest, FollowsTheFirstTouchThatBeganOrMoved) {
    // Converts a world point to screen pixels, so each touch can be placed by the world position
    // it should aim at.
    auto pixel = [&](Vec3 p) { return camera->worldToScreenPoint(p).xy(); };
    auto& input = engine::Input::of(world);
    input.touchDown(0, pixel({1, 5, 0}));
    runner.step();
    EXPECT_NEAR(norm(rotation()), 0, 1e-3);

    // Finger 0 is still down but neither began nor moved in this frame, so it must be passed over
    // for finger 1, which gives -90.
    input.touchDown(1, pixel({5, 1, 0}));  // finger 0 now holds still
    runner.step();
    EXPECT_NEAR(norm(rotation() + 90), 0, 1e-3);

    looker->AutoLook = false;
    // Following this move would turn the object to 90; with AutoLook off it has to stay at -90.
    input.touchMove(0, pixel({-3, 1, 0}));
    runner.step();
    EXPECT_NEAR(norm(rotation() + 90), 0, 1e-3);
}

TEST_F(LookAtMouseTest, SleepStartsAtTheEndOfTheFrameAndWakesAfterItsTime) {
    looker->Sleep(1);
    EXPECT_FALSE(looker->IsSleeping());
    runner.step();
    EXPECT_TRUE(looker->IsSleeping());
    // Looking is ignored during sleep, even when called directly, so the rotation stays 0.
    looker->LookAtCoord({5, 1, 0});
    EXPECT_NEAR(norm(rotation()), 0, 1e-3);
    runner.runFor(1.1);
    EXPECT_FALSE(looker->IsSleeping());

    looker->Sleep(10);
    runner.step();
    looker->WakeUp();
    EXPECT_FALSE(looker->IsSleeping());
    // Runs on after the early wake-up to show that nothing left from the cancelled sleep puts the
    // object back to sleep.
    runner.runFor(0.5);
    EXPECT_FALSE(looker->IsSleeping());
    looker->LookAtCoord({5, 1, 0});
    EXPECT_NEAR(norm(rotation() + 90), 0, 1e-3);
}

TEST_F(SmallHelpersTest, RotateYTurnsOneDegreePerSecondKeepingTheOtherAngles) {
    auto& go = world.createObject("coin");
    go.transform().setLocalScale({2, 3, 1});
    go.transform().setRotationZ(15);
    auto& spin = go.addComponent<RotateY>();
    runner.runFor(60);
    // The tolerance allows for the 60 seconds being made up of whole frames.
    EXPECT_NEAR(spin.angleY(), 60, 0.3);
    // The turn shows as a narrower width: at 60 degrees the x scale of 2 becomes 2*cos(60)=1,
    // while the height and the z rotation stay untouched.
    EXPECT_NEAR(go.transform().localScale().x, 2 * std::cos(spin.angleY() * engine::kDeg2Rad), 1e-4);
    EXPECT_EQ(go.transform().localScale().y, 3);
    EXPECT_NEAR(go.transform().rotationZ(), 15, 1e-4);
}

}  // namespace
