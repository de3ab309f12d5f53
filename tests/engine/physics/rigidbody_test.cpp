/*
 * Checks how rigid bodies move under gravity, forces, set velocities and kinematic control, and
 * how their transforms and colliders keep up. Most tests set up one object, run 50 steps of 0.02 s
 * and compare the result with the formula for one second of motion. Gravity is changed or scaled
 * away where it would disturb the value under test.
 */
#include "physics_fixture.h"

namespace {

using engine::Vec2;

class RigidbodyTest : public physicstest::PhysicsTest {};

TEST_F(RigidbodyTest, DynamicBodyFallsUnderGravity) {
    auto& go = object("ball", {0, 10});
    circle(go, 0.5f);
    auto& rb = go.addComponent<engine::Rigidbody2D>();
    runner.runFor(1);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3);
    // Adding up steps differs from the exact 4.905 by about half a step of the final speed, 0.5 *
    // 0.02 * 9.81 = 0.1, so the tolerance is wider than that.
    EXPECT_NEAR(go.transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(go.transform().position().x, 0);
}

TEST_F(RigidbodyTest, GravityScaleGravityAndForcesFollowMass) {
    physics.setGravity({0, 0});
    auto& go = object("puck", {0, 0});
    box(go, {1, 1});
    auto& rb = go.addComponent<engine::Rigidbody2D>();
    rb.setMass(2);
    rb.addForce({4, 0}, engine::ForceMode2D::Impulse);
    // An impulse acts at once, without a step: 4 / 2 = 2.
    EXPECT_NEAR(rb.velocity().x, 2, 1e-5);
    rb.addForce({100, 0});  // for one step of 0.02 s: +1 unit/s at mass 2
    runner.step();
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4);
    // The force was used up by the step before, so the speed stays at 3.
    runner.step();
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4);

    physics.setGravity({0, -10});
    rb.setGravityScale(0.5f);
    rb.setVelocity({0, 0});
    runner.runFor(1);
    // Gravity -10 at scale 0.5 for one second gives -5; mass 2 plays no part.
    EXPECT_NEAR(rb.velocity().y, -5, 1e-3);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndTurnsWithAngularVelocity) {
    auto& go = object("wheel", {1, 1});
    auto& rb = go.addComponent<engine::Rigidbody2D>();
    rb.setIsKinematic(true);
    rb.setAngularVelocity(90);
    runner.runFor(1);
    EXPECT_NEAR(rb.rotation(), 90, 0.01);
    EXPECT_EQ(go.transform().position().xy(), (Vec2{1, 1}));
    rb.setRotation(10);
    // Setting the rotation reaches the transform straight away, without a step.
    EXPECT_EQ(go.transform().rotationZ(), 10);
}

TEST_F(RigidbodyTest, ColliderAddedBeforeOrAfterTheBodyRidesWithIt) {
    auto& go = object("rider", {0, 0});
    box(go, {1, 1});
    auto& rb = go.addComponent<engine::Rigidbody2D>();
    // Added after the body and 3 units to the side, so the two queries below hit different
    // colliders: the circle at x = 4 and the box at x = 1.
    circle(go, 0.5f).setOffset({3, 0});
    rb.setGravityScale(0);
    rb.setVelocity({1, 0});
    runner.runFor(1);
    EXPECT_EQ(names(physics.overlapPointAll({4, 0})), (std::vector<std::string>{"rider"}));
    EXPECT_EQ(names(physics.overlapPointAll({1, 0})), (std::vector<std::string>{"rider"}));
    // Without the body the colliders stay where they are.
    rb.setEnabled(false);
    runner.runFor(1);
    // A disabled body does not move its object, although its velocity is still 1.
    EXPECT_NEAR(go.transform().position().x, 1, 1e-4);
    rb.setEnabled(true);
    runner.runFor(1);
    EXPECT_NEAR(go.transform().position().x, 2, 1e-3);  // velocity kept
}

TEST_F(RigidbodyTest, TemplateCopiesGetTheirOwnBodies) {
    auto& original = object("template", {0, 0});
    box(original, {1, 1});
    // The copy is expected to take over this zero scale; otherwise it would fall and not end at y
    // = 1.
    original.addComponent<engine::Rigidbody2D>().setGravityScale(0);
    auto& copy = world.instantiate(original);
    copy.transform().setPosition({5, 0, 0});
    copy.getComponent<engine::Rigidbody2D>()->setVelocity({0, 1});
    runner.runFor(1);
    EXPECT_EQ(original.transform().position().xy(), (Vec2{0, 0}));
    EXPECT_NEAR(copy.transform().position().y, 1, 1e-3);
    // The copied collider gets its own, later number instead of the original's.
    EXPECT_GT(copy.getComponent<engine::Collider2D>()->creationOrder(),
              original.getComponent<engine::Collider2D>()->creationOrder());
}

}  // namespace
