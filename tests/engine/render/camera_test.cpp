#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "tests/engine/render/render_fixture.h"

namespace {

class CameraTest : public ::testing::Test, public enginetest::RenderFixture {};

TEST_F(CameraTest, ScreenToWorldAndBackRoundTripsWithLetterbox) {
    engine::Screen::of(world).reportSize(1000, 500, false);
    camera->letterbox(4.f / 3.f);  // bars left and right
    camera->transform().setPosition({3, -2, -10});
    // The size is half the visible height, so 8 units span 500 px and one pixel is 0.016 units.
    camera->setOrthographicSize(4);
    const engine::Rect px = camera->pixelRect();
    EXPECT_NEAR(px.width, 500 * 4.f / 3.f, 1e-2);
    EXPECT_NEAR(px.x, (1000 - px.width) / 2, 1e-2);

    struct Case {
        engine::Vec2 screen;
        engine::Vec2 world;
    } cases[] = {
        {{500, 250}, {3, -2}},                                       // centre
        {{px.x, 0}, {3 - 4 * 4.f / 3.f, -6}},                        // viewport bottom left
        {{px.x + px.width, 500}, {3 + 4 * 4.f / 3.f, 2}},            // viewport top right
        {{0, 250}, {3 - 4 * 4.f / 3.f - px.x / px.height * 8, -2}},  // inside the left bar
    };
    for (const auto& c : cases) {
        // The third coordinate is the distance ahead of the camera: 10 from z = -10 lands on z =
        // 0. The mapping runs on into the bars, so x = 0 lies 2.67 units left of the viewport
        // edge.
        engine::Vec3 w = camera->screenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.screen.x;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.screen.y;
        EXPECT_NEAR(w.z, 0, 1e-5);
        engine::Vec3 back = camera->worldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    engine::Ray ray = camera->screenPointToRay({500, 250});
    EXPECT_NEAR(ray.at(10).x, 3, 1e-4);
    EXPECT_NEAR(ray.at(10).z, 0, 1e-4);
}

TEST_F(CameraTest, LetterboxOnATallScreenPutsBarsAboveAndBelow) {
    engine::Screen::of(world).reportSize(600, 1200, false);
    camera->letterbox(1.f);
    // The square is as wide as the screen, which leaves (1200 - 600) / 2 = 300 px for each bar.
    EXPECT_EQ(camera->pixelRect(), (engine::Rect{0, 300, 600, 600}));
    engine::Vec2 w = camera->screenToWorld({300, 600});
    EXPECT_NEAR(w.x, 0, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    auto& other = world.createObject("Other").addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(world), camera);
    // A disabled camera loses its claim despite the tag, and the untagged one takes over.
    camera->setEnabled(false);
    EXPECT_EQ(engine::Camera::main(world), &other);
    other.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(world), nullptr);
}

}  // namespace

namespace {

// A view laid out 16:9 keeps its width on a narrower screen by growing its height; wider screens
// see the set height and more at the sides.
TEST_F(CameraTest, MinimumHalfWidthGrowsTheHeightOnNarrowScreens) {
    camera->transform().setPosition({0, 0, -10});
    camera->setOrthographicSize(5);
    camera->setMinimumHalfWidth(5 * 16.f / 9);
    struct Case {
        int width, height;
        float size;
    } cases[] = {{1280, 720, 5}, {2560, 1080, 5}, {1024, 768, 5 * 16.f / 9 * 0.75f}, {1280, 800, 5 * 16.f / 9 / 1.6f}};
    for (const auto& c : cases) {
        engine::Screen::of(world).reportSize(c.width, c.height, true);
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-4) << c.width << "x" << c.height;
        EXPECT_LE(camera->worldToScreenPoint({5 * 16.f / 9, 0, 0}).x, c.width + 0.01f) << "the laid-out edge is seen";
        EXPECT_NEAR(camera->screenToWorldPoint({0, static_cast<float>(c.height), 10}).y, c.size, 1e-3);
    }
}

}  // namespace
