/*
 * Runs small component helpers in a world that a headless runner steps frame by frame. Adding a
 * component or starting a routine takes effect at once, while destruction and further routine
 * steps show only after runner.step(), so the order of steps and checks matters. The transform
 * test needs no runner, since its calls act directly.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/console_log.h"
#include "engine/core/world.h"
#include "src/common/duplicate_safe_component.h"
#include "src/common/standalone_routine_helper.h"
#include "src/common/transform_extension.h"
#include "tests/support/log_capture.h"

namespace {

// Counts SafeStart calls, so a test can tell a master that started from a duplicate that was held
// back.
class Solo : public VimoUtils::Common::DuplicateSafeComponent<Solo> {
public:
    int safeStarts = 0;

protected:
    void SafeStart() override { ++safeStarts; }
};

TEST(DuplicateSafeComponent, SecondInstanceDisablesItselfUntilTheMasterIsGone) {
    vimo_test::LogCapture log;
    engine::World world;
    engine::HeadlessRunner runner(world);
    auto& first = world.createObject("a").addComponent<Solo>();
    auto& second = world.createObject("b").addComponent<Solo>();
    EXPECT_TRUE(first.thisIsMaster);
    EXPECT_EQ(first.safeStarts, 1);
    EXPECT_FALSE(second.thisIsMaster);
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(second.safeStarts, 0);
    EXPECT_EQ(log.lines().back(),
              (vimo_test::LogCapture::Line{engine::LogKind::Error, "A Solo has more then 1 instance active."}));
    world.destroy(first.gameObject());
    // The master flag is cleared only once the destruction has gone through a frame; the third
    // instance may then become master.
    runner.step();
    EXPECT_EQ(log.lines().back().text, "Clearing masterInstanceFound for: Solo");
    auto& third = world.createObject("c").addComponent<Solo>();
    EXPECT_TRUE(third.thisIsMaster);
    // masterInstanceFound is static, so the last master has to go too, or the flag would outlive
    // this world.
    world.destroy(third.gameObject());
    runner.step();
    EXPECT_FALSE(Solo::masterInstanceFound);
}

// The counter is written through a pointer on each resume, so it must outlive the routine.
engine::Routine countSteps(int* steps, int total) {
    for (int i = 0; i < total; ++i) {
        ++*steps;
        co_await engine::Seconds{100};  // not honoured: the helper steps once per frame
    }
}

TEST(StandaloneRoutineHelper, StepsOncePerFrameAndDestroysItsObjectByMode) {
    engine::World world;
    engine::HeadlessRunner runner(world);
    using Mode = VimoUtils::Common::StandaloneRoutineHelper::DestroyMode;
    int delayed = 0, kept = 0;
    VimoUtils::Common::StandaloneRoutineHelper::StartRoutine(countSteps(&delayed, 3), "runner", Mode::DELAYED, false);
    VimoUtils::Common::StandaloneRoutineHelper::StartRoutine(countSteps(&kept, 2), "keeper", Mode::NONE, true);
    // StartRoutine runs the first step itself; two frames then bring the count to 3, and the frame
    // after that lets the routine finish.
    EXPECT_EQ(delayed, 1);
    runner.step(2);
    EXPECT_EQ(delayed, 3);
    EXPECT_EQ(kept, 2);
    runner.step(1);
    EXPECT_EQ(world.find("runner"), nullptr);
    EXPECT_NE(world.find("keeper"), nullptr);
}

TEST(TransformExtension, LookAtAndCoordinateSetters) {
    engine::World world;
    auto& a = world.createObject("a");
    auto& b = world.createObject("b");
    b.transform().setPosition({0, -2, 0});
    TransformExtension::LookAt2D(a.transform(), b.transform());
    // From the origin, b lies straight down, an angle of -90 degrees that is reported as 270.
    EXPECT_NEAR(TransformExtension::get2DRotation(a.transform()), 270, 1e-3);
    // The result is the absolute angle of the direction (1, 1), whatever rotation a already has.
    EXPECT_NEAR(TransformExtension::GetLookRotaion2D(a.transform(), {1, 1, 0}).z, 45, 1e-3);
    TransformExtension::setX(b.transform(), 5);
    EXPECT_EQ(b.transform().position(), (engine::Vec3{5, -2, 0}));
    b.transform().setParent(&a.transform());
    EXPECT_EQ(TransformExtension::GetChildrenAsSceneObjects(a.transform()), std::vector<engine::GameObject*>{&b});
}

}  // namespace
