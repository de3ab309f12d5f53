/*
 * Checks angle wrapping, midpoints, launching of physics bodies and distance-to-time conversion
 * against values worked out by hand. Angles are also compared with a plain stepping loop. The
 * launch tests need a world: the launch applies a force, and only after a stepped frame can its
 * effect be read as a velocity.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "src/common/exceptions.h"
#include "src/visual/geom.h"
#include "src/visual/time_calculator.h"
#include "tests/common/expect_message.h"
#include "tests/visual/helpers/visual_fixture.h"

namespace {

using engine::Vec3;
using VimoUtils::ArgumentException;
using VimoUtils::Visual::Geom;
using VimoUtils::Visual::TimeCalculator;

// The reference: stepping by 360, for the angles where that ends in reasonable time.
float stepBy360(float rot) {
    while (rot < 0) rot += 360;
    while (rot >= 360) rot -= 360;
    return rot;
}

TEST(GeomTest, NormalRotationLandsInRangeForEveryFloat) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in, out;
    };
    // -1e-7 is the subtle case: adding 360 rounds to exactly 360 in a float, which is outside the
    // range, so 0 is expected. Infinities and NaN have no meaningful remainder and must also give
    // 0.
    for (Case c : {Case{0, 0}, Case{720, 0}, Case{-30, 330}, Case{360, 0}, Case{-360, 0}, Case{359.5f, 359.5f},
                   Case{725.25f, 5.25f}, Case{-1e-7f, 0}, Case{inf, 0}, Case{-inf, 0},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(Geom::normalRotation(c.in), c.out) << c.in;

    // At these sizes a change of 360 is lost in rounding, so stepBy360 would never end; only the
    // range is checked here.
    for (float huge : {1e12f, -1e12f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}) {
        float r = Geom::normalRotation(huge);
        EXPECT_GE(r, 0) << huge;
        EXPECT_LT(r, 360) << huge;
    }
    // 1e12 as a float is 999999995904, which is 144 more than a multiple of 360.
    EXPECT_EQ(Geom::normalRotation(1e12f), 144);
    // The comparison is exact, so the rounding must match too. For example, -1234.5 reaches 205.5
    // after four additions of 360.
    for (float a : {-1234.5f, -30.1f, 0.001f, 3600.7f, 100000.3f, -750.1f})
        EXPECT_EQ(Geom::normalRotation(a), stepBy360(a)) << a;
}

TEST(GeomTest, MidpointIsHalfway) { EXPECT_EQ(Geom::getMidPont({0, 0, 0}, {4, -2, 6}), (Vec3{2, -1, 3})); }

class LaunchTest : public visualtest::VisualFixture {
protected:
    engine::Rigidbody2D& body() {
        auto& rb = world.createObject("ball").addComponent<engine::Rigidbody2D>();
        // Without gravity, the velocity after a step comes from the launch alone.
        rb.setGravityScale(0);
        return rb;
    }
};

TEST_F(LaunchTest, ForceAlongTheDirectionScaledByVelocityAndNoneForCoincidentPoints) {
    auto& rb = body();
    Geom::launchObj(rb.gameObject(), {1, 1, 5}, {4, 5, -3}, 10);  // direction (0.6, 0.8), z ignored
    runner.step();
    engine::Vec2 v = rb.velocity();
    EXPECT_GT(v.x, 0);
    // Comparing the ratio of the components tests the direction without depending on the body's
    // mass or the frame length.
    EXPECT_NEAR(v.y / v.x, 0.8 / 0.6, 1e-4);

    auto& still = body();
    // The points differ by about 0.000001, which a float can still represent, so an exact equality
    // test would not treat them as coincident. This call passes the body itself instead of its
    // game object.
    Geom::launchObj(still, {1, 1, 0}, {1, 1.000001f, 0}, 10);
    runner.step();
    EXPECT_EQ(still.velocity(), (engine::Vec2{0, 0}));
}

TEST_F(LaunchTest, ObjectWithoutRigidBodyCannotBeLaunched) {
    auto& plain = world.createObject("plain");
    expectThrowsWithMessage<ArgumentException>(
        [&] {
            Geom::launchObj(plain, {}, {1, 0, 0}, 1);
        },
        "Only an object with a Rigidbody2D can be launched.");
}

TEST(TimeCalculatorTest, TimesAreProportionalToTheReference) {
    // The reference distance is the length of (6, 8), which is 10, covered in 0.5. A distance of 4
    // therefore takes 4 / 10 * 0.5 = 0.2, whether given as a number or as two points.
    TimeCalculator fromPoints({0, 0, 0}, {6, 8, 0}, 0.5f);
    EXPECT_FLOAT_EQ(fromPoints.Distance(), 10);
    EXPECT_FLOAT_EQ(fromPoints.calcTime(4), 0.2f);
    EXPECT_FLOAT_EQ(fromPoints.calcTime(Vec3{1, 1, 0}, Vec3{1, 5, 0}), 0.2f);
    EXPECT_FLOAT_EQ(fromPoints.calcTime(0), 0);

    TimeCalculator fromDistance(2, 3);
    EXPECT_FLOAT_EQ(fromDistance.calcTime(5), 7.5f);
}

TEST(TimeCalculatorTest, ZeroDistanceOrTimeIsRefused) {
    // The unary plus turns each lambda into a function pointer, so the list has one element type
    // and can be iterated.
    for (auto make : {+[] { TimeCalculator(0, 1); }, +[] { TimeCalculator(1, 0); },
                      +[] {
                          TimeCalculator({2, 2, 0}, {2, 2, 0}, 1);
                      }})
        expectThrowsWithMessage<ArgumentException>(make, "Distance and/or time cannot be 0");
}

}  // namespace
