/*
 * Checks three steered figures frame by frame in a headless world: one moved by keys and arrow
 * boxes, one pushed up by clicks and touches, and one that slides sideways and jumps. A shared
 * fixture switches gravity off and makes one frame equal one physics step, so distances and speeds
 * come out as plain numbers. Input reaches a figure either through the world's Input, which takes
 * effect when the world is stepped, or straight through an arrow's mouse events. Figures with
 * limits and arrows are put together on an inactive object and switched on last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "src/common/vimo_cam.h"
#include "src/events/mouse_event_system.h"
#include "src/gameutil/arrow_key_mover.h"
#include "src/gameutil/flappy_char.h"
#include "src/gameutil/rocket_char.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using engine::Vec3;
using VimoUtils::Characters::ArrowKeyMover;
using VimoUtils::Characters::FlappyChar;
using VimoUtils::Characters::RocketChar;
using VimoUtils::Events::MouseEventSystem;
using VimoUtils::Events::MouseEventType;

// Stands in for the games' close button, found by its type name.
struct GameCloseButton : engine::Component {};

class CharactersTest : public testsupport::SteppedWorldFixture {
protected:
    void SetUp() override {
        world.setFixedDeltaTime(kStep);  // one physics step per frame
        // Without gravity, a change of speed comes from the figure or from the test itself. The
        // test of contacts turns it on again because it needs a fall.
        engine::Physics2D::of(world).setGravity({0, 0});
    }
    // The box is solid unless `trigger` is set. The world owns the object; the reference is only
    // for setting it up further.
    engine::GameObject& box(const std::string& name, Vec3 at, bool trigger = false) {
        auto& go = world.createObject(name);
        go.transform().setPosition(at);
        go.addComponent<engine::BoxCollider2D>().setIsTrigger(trigger);
        return go;
    }
    // The arrow must already carry a MouseEventSystem. The fixtures never add one, so the figure
    // has to have been given its arrows and woken up before the first press.
    static void press(engine::GameObject& arrow, MouseEventType type) {
        arrow.getComponent<MouseEventSystem>()->dispatchMouse(type);
    }
    engine::Input& input() { return engine::Input::of(world); }
};

class ArrowKeyMoverTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        auto& go = world.createObject("figure");
        // Inactive until the fields are filled in, so the mover does not wake up without its
        // limits and its arrow.
        go.setActive(false);
        mover = &go.addComponent<ArrowKeyMover>();
        mover->canMoveUp = mover->canMoveDown = mover->canMoveLeft = mover->canMoveRight = true;
        mover->horizontalSpeed = mover->verticalSpeed = 2;  // half a unit per frame
        // The box reaches from -1 to 1 across but up to 5 in height, so a figure moving diagonally
        // meets the side while it still has room to rise.
        mover->minX = mover->minY = -1;
        mover->maxX = 1;
        mover->maxY = 5;
        leftArrow = &box("left arrow", {-4, 0, 0});
        leftArrow->setActive(false);
        // The mover is given the arrow's collider, not its object. The arrow starts switched off,
        // so a test can see the mover switch it on.
        mover->leftArrow.reset(leftArrow->getComponent<engine::Collider2D>());
        go.setActive(true);
    }
    Vec3 at() const { return mover->transform().position(); }

    ArrowKeyMover* mover = nullptr;
    engine::GameObject* leftArrow = nullptr;
};

// Two frames of half a unit lead to (1, 1). A third would take x to 1.5, past maxX, so x stays
// while y goes on to 1.5.
TEST_F(ArrowKeyMoverTest, KeysMoveWithinTheBoxAndAnEdgeStopsOnlyItsDirection) {
    input().key(KeyCode::RightArrow, true);
    input().key(engine::letterKey('w'), true);
    runner.step(2);
    EXPECT_EQ(at(), Vec3(1, 1, 0));  // exactly on maxX
    runner.step();
    EXPECT_EQ(at(), Vec3(1, 1.5f, 0));
    input().key(KeyCode::RightArrow, false);
    input().key(engine::letterKey('w'), false);

    // Two switches are tried in turn: with canMoveLeft off, x holds while the figure still sinks
    // from 1.5 to 1; with canMove off, the keys still held do nothing at all.
    mover->canMoveLeft = false;
    input().key(engine::letterKey('a'), true);
    input().key(KeyCode::DownArrow, true);
    runner.step();
    EXPECT_EQ(at(), Vec3(1, 1, 0));
    mover->canMove = false;
    runner.step();
    EXPECT_EQ(at(), Vec3(1, 1, 0));
}

// An arrow stays held through a CLICK event. It is let go by its own UP event or by a mouse button
// going up, which the arrow itself need not hear of.
TEST_F(ArrowKeyMoverTest, AHeldArrowMovesUntilReleasedOrTheMouseButtonGoesUp) {
    EXPECT_FALSE(leftArrow->activeSelf());
    runner.step();
    EXPECT_TRUE(leftArrow->activeSelf());
    press(*leftArrow, MouseEventType::DOWN);
    EXPECT_TRUE(mover->GoLeft());
    runner.step();
    EXPECT_EQ(at(), Vec3(-0.5f, 0, 0));
    press(*leftArrow, MouseEventType::CLICK);
    EXPECT_TRUE(mover->GoLeft());
    press(*leftArrow, MouseEventType::UP);
    runner.step();
    EXPECT_EQ(at(), Vec3(-0.5f, 0, 0));

    // The limit moves out because from -0.5 the old one at -1 would be reached after one frame and
    // hide the second. Press frame and release frame take x from -0.5 to -1.5, and the frame after
    // adds nothing.
    mover->minX = -5;
    press(*leftArrow, MouseEventType::DOWN);
    input().mouseButton(1, true);
    runner.step();
    input().mouseButton(1, false);
    runner.step();  // moved once more in the release frame, then let go
    EXPECT_FALSE(mover->GoLeft());
    runner.step();
    EXPECT_EQ(at(), Vec3(-1.5f, 0, 0));
}

// Pointer positions are given in pixels, so this fixture needs a main camera through which a place
// in the world can be turned into a place on the screen.
class FlappyCharTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        auto& cameraObject = world.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
        cameraObject.addComponent<VimoUtils::Common::VIMOCam>();
        // Both boxes have a collider and stand at the same height. They differ in the
        // GameCloseButton component, so it must be this and not the collider that holds a flap
        // back.
        box("close", {3, 3, 0}).addComponent<GameCloseButton>();
        box("wall", {-3, 3, 0});
        auto& go = world.createObject("bird");
        body = &go.addComponent<engine::Rigidbody2D>();
        flappy = &go.addComponent<FlappyChar>();
    }
    Vec2 pixel(Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }
    // The button stays down for one frame, so that press and release fall into different frames.
    void click(Vec3 at) {
        input().mouseMove(pixel(at));
        input().mouseButton(0, true);
        runner.step();
        input().mouseButton(0, false);
        runner.step(2);  // the force acts in the next physics step
    }
    void tap(Vec3 at) {
        input().touchDown(0, pixel(at));
        runner.step();
        input().touchUp(0, pixel(at));
        runner.step(3);
    }

    engine::Camera* camera = nullptr;
    engine::Rigidbody2D* body = nullptr;
    FlappyChar* flappy = nullptr;
};

// Until Init the body is kinematic and at rest; afterwards it flies at 4 units per second. At 720
// degrees per second a step of 0.25 s would turn it by 180 degrees, so a rotation of 45 can only
// come from the limit.
TEST_F(FlappyCharTest, RestsUntilInitThenFliesForwardWithItsTurnLimited) {
    runner.step();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), Vec2());
    flappy->Init();
    body->setAngularVelocity(720);
    runner.step(3);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->velocity().x, 4);
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    EXPECT_LE(body->rotation(), 45.001f);
    EXPECT_GE(body->rotation(), 44.999f);
}

TEST_F(FlappyCharTest, AClickFlapsOnceAndATouchThreeTimesButNotOnTheCloseButton) {
    flappy->Init();
    runner.step();
    click({3, 3, 0});
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    click({-3, 3, 0});  // a collider without an exception does not stop the flap
    const float once = body->velocity().y;
    EXPECT_GT(once, 0);

    // Takes the rise of the first flap away again, so the next readings start from zero and can be
    // compared with `once`.
    body->setVelocity({4, 0});
    tap({3, 3, 0});
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    tap({0, 3, 0});  // the emulated click once, the ended touch twice
    // Nothing slows the body between the flaps, so their speeds add up and three flaps give three
    // times the speed of one.
    EXPECT_NEAR(body->velocity().y, 3 * once, 1e-4);
}

// The arrows here are plain objects without colliders, and the rocket holds the objects
// themselves.
class RocketCharTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        auto& go = world.createObject("rocket");
        go.setActive(false);
        go.addComponent<engine::BoxCollider2D>();
        body = &go.addComponent<engine::Rigidbody2D>();
        rocket = &go.addComponent<RocketChar>();
        rocket->horizontalSpeed = 2;  // half a unit per physics step
        rocket->minX = -1;
        rocket->maxX = 1;
        left = &world.createObject("left");
        right = &world.createObject("right");
        left->setActive(false);
        right->setActive(false);
        rocket->leftArrow.reset(left);
        rocket->rightArrow.reset(right);
        go.setActive(true);
        listenToContacts();
    }
    // Writes each contact down as text in the order it comes in, so that one comparison covers
    // kind, name, order and number.
    void listenToContacts() {
        rocket->RocketCharHit.add([this](RocketChar*, engine::Collider2D* other, const engine::Collision2D&) {
            contacts.push_back("hit " + other->gameObject().name());
        });
        rocket->RocketCharTriggered.add([this](RocketChar*, engine::Collider2D* other) {
            contacts.push_back("trigger " + other->gameObject().name());
        });
    }
    float x() const { return rocket->transform().position().x; }

    engine::Rigidbody2D* body = nullptr;
    RocketChar* rocket = nullptr;
    engine::GameObject *left = nullptr, *right = nullptr;
    std::vector<std::string> contacts;
};

// Three steps of half a unit would lead to 1.5 and are held at 1; later, five steps to the left
// would lead from 1 to -1.5 and are held at -1.
TEST_F(RocketCharTest, SlidesByKeysAndArrowsWithinItsBounds) {
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
    input().key(engine::letterKey('d'), true);
    runner.step(3);
    EXPECT_FLOAT_EQ(x(), 1);
    input().key(engine::letterKey('d'), false);

    press(*left, MouseEventType::DOWN);
    EXPECT_TRUE(rocket->GoLeft());
    press(*right, MouseEventType::DOWN);  // the other arrow takes over
    EXPECT_FALSE(rocket->GoLeft());
    EXPECT_TRUE(rocket->GoRight());
    press(*right, MouseEventType::UP);
    // Calls the rocket's handler without going through the arrow's event system; the result has to
    // be the same as for a press.
    rocket->leftMouseEvent(left, MouseEventType::DOWN);
    runner.step(5);
    EXPECT_FLOAT_EQ(x(), -1);
    rocket->leftMouseEvent(left, MouseEventType::UP);
    EXPECT_FALSE(rocket->GoLeft());
}

TEST_F(RocketCharTest, AJumpStopsAFallAndTopsARiseUpToTheSameSpeed) {
    // Slow enough to stay under the simulation's limit of two units per step.
    body->setMass(1);
    // A force of 10 on a mass of 1 over a step of 0.25 s gives a speed of 2.5, which the test
    // compares with below.
    rocket->jumpMaxForce = 10;
    runner.step();
    body->setVelocity({0, -3});
    // The fall is taken away within the call itself, while the push upwards shows only after the
    // next step.
    rocket->addJump();
    EXPECT_EQ(body->velocity(), Vec2());
    runner.step();
    const float jump = body->velocity().y;
    EXPECT_NEAR(jump, 2.5f, 1e-4);  // the whole jumpMaxForce for one step

    // From half the jump speed, 1.25, the push adds just the missing 1.25, so repeated jumps do
    // not build up speed.
    body->setVelocity({0, jump / 2});
    rocket->addJump();
    runner.step();
    EXPECT_NEAR(body->velocity().y, jump, jump * 1e-4);

    body->setVelocity({0, jump * 2});  // already faster: no push
    rocket->addJump();
    runner.step();
    EXPECT_NEAR(body->velocity().y, jump * 2, jump * 1e-4);
}

// The two triggers lie within the rocket's reach from the start, but ArrowZone is left out because
// of its name. The ground is reached only after a short fall, so it comes second. Eight steps run,
// yet each contact is listed once.
TEST_F(RocketCharTest, ReportsCollisionsAndTriggersExceptExceptedNames) {
    box("ArrowZone", {0, 0, 0}, true);
    box("star", {0.2f, 0, 0}, true);
    box("ground", {0, -1.5f, 0});
    engine::Physics2D::of(world).setGravity({0, -9.81f});
    runner.step(8);
    EXPECT_EQ(contacts, (std::vector<std::string>{"trigger star", "hit ground"}));
}

}  // namespace
