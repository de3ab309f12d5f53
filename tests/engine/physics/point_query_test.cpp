/*
 * Checks point and ray queries, and collider bounds, against one fixed scene of boxes, circles and
 * a polygon. The scene is rebuilt for each test, so a test may move or switch its objects freely.
 * No frame is stepped here: queries have to reflect transforms and enabled flags as they are at
 * the moment of the call.
 */
#include <cmath>

#include "physics_fixture.h"

namespace {

using engine::Vec2;

class PointQueryTest : public physicstest::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        box(object("A", {0, 0}), {2, 2});
        circle(object("B", {1, 0}), 1);
        object("C", {0, 3})
            .addComponent<engine::PolygonCollider2D>()
            .setPoints(  // an L, notch at top right
                {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
        box(object("D", {5, 0}, 45), {2, 2});
        box(object("E", {10, 0}, 0, {3, 1}), {1, 1});
        // Scale 1 by 2 makes the radius 0.5 * 2 = 1 in both directions, so the circle does not
        // become an ellipse.
        circle(object("F", {10, 5}, 0, {1, 2}), 0.5f);
        auto& inactive = object("G", {0, 0});
        box(inactive, {2, 2});
        inactive.setActive(false);
        box(object("H", {0, 0}), {2, 2}).setEnabled(false);
        // The child's local (1, 0) is doubled and turned to (0, 2), which puts its centre at (0,
        // -3). Its box is 2 wide there and covers y from -4 to -2.
        auto& parent = object("Iparent", {0, -5}, 90, {2, 2});
        auto& child = world.createObject("I", &parent.transform());
        child.transform().setLocalPosition({1, 0, 0});
        box(child, {1, 1});
        box(object("J", {0.5f, 0.5f}), {1, 1}).setIsTrigger(true);
        circle(object("K", {20, 0}), 0.5f).setOffset({0, 2});
    }
};

TEST_F(PointQueryTest, ReturnsExactlyTheEnabledActiveCollidersUnderThePoint) {
    struct Row {
        Vec2 point;
        std::vector<std::string> hits;
    };
    // Names are listed in the order the objects were created, and the comparison depends on it.
    const std::vector<Row> rows{
        {{0.5f, 0.5f}, {"A", "B", "J"}},  // overlapping box, circle and trigger; G and H left out
        {{-0.5f, -0.5f}, {"A"}},
        {{1.8f, 0}, {"B"}},
        {{0.5f, 4.5f}, {"C"}},  // upright bar of the L
        {{1.5f, 3.5f}, {"C"}},  // foot of the L
        {{1.5f, 4.5f}, {}},     // the notch
        {{6.3f, 0}, {"D"}},     // rotated: a diamond reaching 1.41 along the axes
        {{5.9f, 0.9f}, {}},
        {{11.4f, 0}, {"E"}},  // scaled 3 wide
        {{10, 0.6f}, {}},
        {{10.9f, 5}, {"F"}},     // radius follows the larger scale
        {{0.9f, -2.1f}, {"I"}},  // child of a rotated, scaled parent
        {{0, -1.9f}, {}},
        {{20, 2.4f}, {"K"}},  // offset
        {{20, 0}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("point " + std::to_string(row.point.x) + "," + std::to_string(row.point.y));
        EXPECT_EQ(names(physics.overlapPointAll(row.point)), row.hits);
        // A ray with zero direction has to behave like a point query.
        EXPECT_EQ(names(physics.raycastAll(row.point, {0, 0})), row.hits);  // the 2D camera's ray
    }
}

TEST_F(PointQueryTest, FollowsTransformsAndEnableChangesAtOnce) {
    world.find("A")->transform().setPosition({30, 30, 0});
    world.find("J")->getComponent<engine::Collider2D>()->setEnabled(false);
    world.find("H")->getComponent<engine::Collider2D>()->setEnabled(true);
    // H comes last here because it was created after B; being enabled later does not change its
    // place by creation.
    EXPECT_EQ(names(physics.overlapPointAll({0.5f, 0.5f})), (std::vector<std::string>{"B", "H"}));
    EXPECT_EQ(names(physics.overlapPointAll({30.5f, 29.5f})), (std::vector<std::string>{"A"}));
}

TEST_F(PointQueryTest, RayHitsComeByDistanceWithinTheLimit) {
    // The direction has length 2, but distances and the limit are in world units. The ray ends at
    // x = 5, which reaches D at about 4.09 and leaves out E, whose edge is at 8.5.
    auto hits = physics.raycastAll({-5, 0.5f}, {2, 0}, 10);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"A", "J", "B", "D"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 4, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
    // At height 0.5 the circle around (1, 0) begins at x = 1 - sqrt(0.75), measured from -5.
    EXPECT_NEAR(hits[2].distance, 6 - std::sqrt(0.75f), 1e-4);
    EXPECT_NEAR(hits[3].point.x, 5 - (std::sqrt(2.f) - 0.5f), 1e-4);

    auto fromInside = physics.raycastAll({-0.5f, -0.5f}, {0, 1}, 0.2f);
    ASSERT_EQ(fromInside.size(), 1u);
    // A ray that starts inside a collider reports it at distance 0.
    EXPECT_EQ(fromInside[0].distance, 0);
}

TEST_F(PointQueryTest, BoundsFollowRotationAndScale) {
    auto d = world.find("D")->getComponent<engine::Collider2D>()->bounds();
    // Half the diagonal of a 2 by 2 box is sqrt(2), its reach once turned by 45 degrees.
    EXPECT_NEAR(d.min.x, 5 - std::sqrt(2.f), 1e-4);
    EXPECT_NEAR(d.max.y, std::sqrt(2.f), 1e-4);
    auto e = world.find("E")->getComponent<engine::Collider2D>()->bounds();
    EXPECT_NEAR(e.size().x, 3, 1e-5);
    EXPECT_NEAR(e.size().y, 1, 1e-5);
}

}  // namespace
