/*
 * Checks which contact events colliders report, to whom, in what order and in which frame. Each
 * test attaches logging components that append to one vector shared through the fixture, moves the
 * bodies by stepping the runner, and compares the collected text. Both partners of a pair log
 * their own line, so one contact normally yields two. The frame number at the end of a line ties
 * an event to a particular step of 0.02 s.
 */
#include "engine/physics/collision_listener2d.h"
#include "physics_fixture.h"

namespace {

using engine::Vec2;

// Writes "<own object> <event> <other object>" lines.
class ContactLog final : public engine::Component, public engine::CollisionListener2D {
public:
    explicit ContactLog(std::vector<std::string>* lines) : lines_(lines) {}
    void onTriggerEnter2D(engine::Collider2D& other) override { add("trigger+", other); }
    void onTriggerExit2D(engine::Collider2D& other) override { add("trigger-", other); }
    void onCollisionEnter2D(const engine::Collision2D& c) override { add("collision+", *c.collider); }
    void onCollisionExit2D(const engine::Collision2D& c) override { add("collision-", *c.collider); }

private:
    void add(const char* what, engine::Collider2D& other) {
        // The frame count is read when the callback runs, so an event raised between two steps
        // carries the number of the last finished step.
        lines_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name() + " @" +
                          std::to_string(world().time().frameCount));
    }
    // Not owned. The logs of one test share this vector, so its order is the order of the
    // callbacks across objects.
    std::vector<std::string>* lines_;
};

class ContactTest : public physicstest::PhysicsTest {
protected:
    engine::GameObject& trigger(Vec2 at) {
        auto& go = object("zone", at);
        box(go, {1, 1}).setIsTrigger(true);
        go.addComponent<ContactLog>(&lines);
        return go;
    }
    // Kinematic, so gravity leaves the mover alone and its position follows from the velocity
    // given here or from direct writes to its transform.
    engine::Rigidbody2D& kinematicMover(Vec2 at, Vec2 velocity) {
        auto& go = object("mover", at);
        circle(go, 0.25f);
        go.addComponent<ContactLog>(&lines);
        auto& rb = go.addComponent<engine::Rigidbody2D>();
        rb.setBodyType(engine::RigidbodyType2D::Kinematic);
        rb.setVelocity(velocity);
        return rb;
    }
    std::vector<std::string> lines;
};

TEST_F(ContactTest, KinematicBodyPassingThroughATriggerEntersAndExitsOnce) {
    trigger({0, 0});
    // The limit 0.75 is half the zone's width, 0.5, plus the mover's radius, 0.25.
    auto& rb = kinematicMover({-3, 0}, {3, 0});  // 0.06 per step; touches for -0.75 < x < 0.75
    runner.runFor(2);
    // Enter at the step that reaches x > -0.75 (frame 38: x = -0.72), exit when x > 0.75 (frame 63: x =
    // 0.78).
    EXPECT_EQ(lines, (std::vector<std::string>{"zone trigger+ mover @38", "mover trigger+ zone @38",
                                               "zone trigger- mover @63", "mover trigger- zone @63"}));
    // The trigger does not hold the body up: 100 steps of 0.06 take x from -3 to 3.
    EXPECT_NEAR(rb.transform().position().x, 3, 1e-3);
}

TEST_F(ContactTest, MovingTheTransformCountsAndInactiveOrDisabledPartnersAreLeftOut) {
    auto& zone = trigger({0, 0});
    auto& other = object("off", {0, 0});
    box(other, {1, 1}).setIsTrigger(true);
    other.addComponent<ContactLog>(&lines);
    other.setActive(false);
    auto& mover = kinematicMover({-3, 0}, {0, 0}).gameObject();
    // The first step sees the mover 3 units away, so nothing is logged for frame 1.
    runner.step();
    mover.transform().setPosition({0, 0.2f, 0});  // as a tween would
    runner.step();
    EXPECT_EQ(lines, (std::vector<std::string>{"zone trigger+ mover @2", "mover trigger+ zone @2"}));
    lines.clear();
    // A collider turned off while touching ends the pair for the other side straight away.
    zone.getComponent<engine::Collider2D>()->setEnabled(false);
    // Just the mover hears of the end, and no step has run since, so the stamp is still 2.
    EXPECT_EQ(lines, (std::vector<std::string>{"mover trigger- zone @2"}));
    runner.step(3);
    // The later steps must not report the same exit a second time.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ContactTest, DynamicBodyLandsOnGroundWithOneCollisionEnter) {
    auto& ground = object("ground", {0, 0});
    box(ground, {10, 1});
    ground.addComponent<ContactLog>(&lines);
    auto& crate = object("crate", {0, 3});
    box(crate, {1, 1});
    crate.addComponent<ContactLog>(&lines);
    auto& rb = crate.addComponent<engine::Rigidbody2D>();
    runner.runFor(3);
    ASSERT_EQ(lines.size(), 2u);
    // The frame stamp is cut off because it depends on how long the fall takes.
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" @")), "ground collision+ crate");
    EXPECT_EQ(lines[1].substr(0, lines[1].find(" @")), "crate collision+ ground");
    // The ground's top is at 0.5 and the crate is 0.5 from centre to edge, so it rests at y = 1.
    EXPECT_NEAR(rb.position().y, 1, 0.02);
    EXPECT_NEAR(rb.velocity().y, 0, 1e-3);
    // Lifted off again: the contact ends.
    rb.setPosition({0, 5});
    runner.step(2);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(0, lines[2].find(" @")), "ground collision- crate");
}

TEST_F(ContactTest, TwoStaticCollidersNeverReportContacts) {
    trigger({0, 0});
    auto& still = object("still", {0, 0});
    // A solid box over a trigger, yet neither object has a rigid body, so the overlap stays
    // silent.
    box(still, {1, 1});
    still.addComponent<ContactLog>(&lines);
    runner.step(5);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
