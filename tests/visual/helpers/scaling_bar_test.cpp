/*
 * Tests a bar that shows a percentage by scaling one axis of its object. The percentage is set
 * first and the scale follows when a frame is stepped, so each check of the scale comes after a
 * step.
 */
#include "src/visual/scaling_bar.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/game_object.h"
#include "tests/visual/helpers/visual_fixture.h"

namespace {

using engine::LogKind;
using engine::Vec3;
using VimoUtils::Visual::ScalingBar;

class ScalingBarTest : public visualtest::VisualFixture {
protected:
    // The scale is set before the component is added, because the bar takes its scale at creation
    // as the full 100 percent.
    ScalingBar& bar(Vec3 scale, ScalingBar::ScaleOn axis = ScalingBar::ScaleOn::Y) {
        auto& go = world.createObject("bar");
        go.transform().setLocalScale(scale);
        auto& b = go.addComponent<ScalingBar>();
        b.scaleType = axis;
        return b;
    }
};

TEST_F(ScalingBarTest, ScalesTheChosenAxisFromItsScaleAtCreation) {
    auto& b = bar({3, 2, 1});
    b.setPrecentage(150);
    EXPECT_EQ(b.precentage(), 100);
    b.setPrecentage(50);
    runner.step();
    // Half of the original 2 is 1; the other axes keep their scale.
    EXPECT_EQ(b.transform().localScale(), (Vec3{3, 1, 1}));
    b.setPrecentage(-5);
    runner.step();
    EXPECT_EQ(b.transform().localScale(), (Vec3{3, 0, 1}));

    auto& wide = bar({4, 2, 1}, ScalingBar::ScaleOn::X);
    wide.setPrecentage(25);
    runner.step();
    EXPECT_EQ(wide.transform().localScale(), (Vec3{1, 2, 1}));
}

TEST_F(ScalingBarTest, PercentageWrittenOutOfRangeFailsInThatFrame) {
    auto& b = bar({1, 2, 1});
    // Writing the field directly goes past the clamping in setPrecentage, so the frame has to
    // catch it.
    b._precentage = 120;
    runner.step();
    EXPECT_TRUE(log.has(LogKind::Exception, "out of the range"));
    EXPECT_EQ(b.transform().localScale(), (Vec3{1, 2, 1}));
}

TEST(ScalingBarPercentageTest, CurrentOverTotalAndZeroForAZeroTotal) {
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(std::int64_t{1}, std::int64_t{4}), 25);
    // Both numbers are too large for 32 bits.
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(std::int64_t{3000000000}, std::int64_t{6000000000}), 50);
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(1.5f, 3.f), 50);
    EXPECT_EQ(log.count(LogKind::Warning, "total of 0"), 0);
    EXPECT_EQ(ScalingBar::calculatePrecentage(std::int64_t{5}, std::int64_t{0}), 0);
    EXPECT_EQ(ScalingBar::calculatePrecentage(2.f, 0.f), 0);
    // One warning for each overload given a zero total.
    EXPECT_EQ(log.count(LogKind::Warning, "total of 0"), 2);
}

}  // namespace
