/*
 * Moves box colliders through a stepped physics world and checks that a component on one of them
 * passes contacts on as its own events. The fixture writes each event as one line, receiver first
 * and other object last. The tests compare the whole list, so a missing, repeated or reversed
 * event shows up. A last test covers an event that is raised by a direct call and needs no
 * physics.
 */
#include "src/events/collider_event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "src/events/arbitrary_event.h"
#include "tests/events/keyboard/events_fixture.h"

namespace {

using VimoUtils::Events::ArbitraryEvent;
using VimoUtils::Events::ColliderEventSystem;

class ColliderEventSystemTest : public eventstest::EventsFixture {
protected:
    void SetUp() override { engine::Physics2D::of(world); }
    engine::GameObject& boxAt(const char* name, float x, bool trigger) {
        auto& go = world.createObject(name);
        go.transform().setPosition({x, 0, 0});
        auto& c = go.addComponent<engine::BoxCollider2D>();
        c.setSize({1, 1});
        c.setIsTrigger(trigger);
        return go;
    }
    void record(ColliderEventSystem& events) {
        // The text is kept as a bare pointer; the four calls below pass string literals, which
        // live for the whole program.
        auto add = [this](const char* what) {
            return [this, what](ColliderEventSystem& target, engine::Collider2D& other) {
                lines.push_back(target.gameObject().name() + " " + what + " " + other.gameObject().name());
            };
        };
        events.TriggerEntered.add(add("trigger+"));
        events.TriggerExited.add(add("trigger-"));
        events.ColliderEntered.add(add("collider+"));
        events.ColliderExited.add(add("collider-"));
    }
    // A body moving right from x = -4, without gravity.
    engine::Rigidbody2D& launch(engine::GameObject& mover, engine::RigidbodyType2D type) {
        auto& rb = mover.addComponent<engine::Rigidbody2D>();
        rb.setBodyType(type);
        rb.setGravityScale(0);
        rb.setVelocity({2, 0});
        return rb;
    }
    std::vector<std::string> lines;
};

TEST_F(ColliderEventSystemTest, TriggerContactsAreRepublishedWithTheOtherCollider) {
    record(boxAt("zone", 0, true).addComponent<ColliderEventSystem>());
    // At 2 units per second the mover goes from x = -4 to x = 4 in 4 seconds. The unit boxes
    // overlap between about x = -1 and x = 1, so entry and exit both fall inside the run.
    launch(boxAt("mover", -4, false), engine::RigidbodyType2D::Kinematic);
    runner.runFor(4);
    EXPECT_EQ(lines, (std::vector<std::string>{"zone trigger+ mover", "zone trigger- mover"}));
}

TEST_F(ColliderEventSystemTest, CollisionsAreRepublishedWithTheOtherObjectsCollider) {
    record(boxAt("wall", 0, false).addComponent<ColliderEventSystem>());
    auto& mover = launch(boxAt("mover", -4, false), engine::RigidbodyType2D::Dynamic);
    // The body has 3 units to cover before the boxes touch, which takes about 1.5 seconds. It then
    // stays against the wall, so no exit is expected yet.
    runner.runFor(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"wall collider+ mover"}));
    mover.setPosition({-10, 0});
    runner.step(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"wall collider+ mover", "wall collider- mover"}));
}

TEST(ArbitraryEventTest, DispatchRaisesDoneWithItsOwnObject) {
    engine::World world;
    auto& go = world.createObject("anim");
    auto& e = go.addComponent<ArbitraryEvent>();
    engine::GameObject* seen = nullptr;
    e.Done.add([&](engine::GameObject& g) { seen = &g; });
    // The handler runs inside this call: the result is checked without stepping the world.
    e.dispatchEvent();
    EXPECT_EQ(seen, &go);
}

}  // namespace
