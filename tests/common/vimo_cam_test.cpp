/*
 * Checks that VIMOCam fits its camera's viewport to 16:9 and reports the pointer, and that a
 * sprite colour spreads to descendants. The camera tests either call updateAspect directly or
 * report a screen size and step a headless runner, so time passes only when a test steps it.
 */
#include "src/common/vimo_cam.h"

#include <gtest/gtest.h>

#include "engine/backend/null/headless_runner.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "src/common/sprite_extension.h"

namespace {

using VimoUtils::Common::VIMOCam;

// Camera and VIMOCam sit on the same object, so the component under test finds the camera whose
// viewport is checked.
class VimoCamTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& go = world.createObject("Main Camera");
        camera = &go.addComponent<engine::Camera>();
        cam = &go.addComponent<VIMOCam>();
    }
    // Compares with a small tolerance, because the fractions come from float divisions.
    void expectViewport(engine::Rect want, const char* what) {
        const engine::Rect got = camera->viewportRect();
        EXPECT_NEAR(got.x, want.x, 1e-5) << what;
        EXPECT_NEAR(got.y, want.y, 1e-5) << what;
        EXPECT_NEAR(got.width, want.width, 1e-5) << what;
        EXPECT_NEAR(got.height, want.height, 1e-5) << what;
    }
    engine::World world;
    // The runner works on world, so world is declared first and destroyed last. Each step advances
    // 0.1 seconds.
    engine::HeadlessRunner runner{world, 0.1};
    engine::Camera* camera = nullptr;
    VIMOCam* cam = nullptr;
};

TEST_F(VimoCamTest, LetterboxesToSixteenByNine) {
    struct Case {
        int width, height;
        engine::Rect viewport;
    };
    // 2400x1080 is wider than 16:9: 1920 of 2400 columns are used, a width of 0.8 with 0.1 left
    // free on each side. 1024x768 is taller: 576 of 768 rows give a height of 0.75 and an offset
    // of 0.125.
    for (const Case& c : {Case{2400, 1080, {0.1f, 0, 0.8f, 1}}, Case{1024, 768, {0, 0.125f, 1, 0.75f}},
                          Case{1920, 1080, {0, 0, 1, 1}}}) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        cam->updateAspect(static_cast<float>(c.width), static_cast<float>(c.height));
        expectViewport(c.viewport, what.c_str());
    }
}

TEST_F(VimoCamTest, ZeroHeightScreenKeepsTheLastViewport) {
    cam->updateAspect(1024, 768);
    // No aspect ratio can be formed with a height of zero, so the 1024x768 result must survive
    // both calls.
    cam->updateAspect(1024, 0);
    cam->updateAspect(0, 0);
    expectViewport({0, 0.125f, 1, 0.75f}, "after zero sizes");
}

TEST_F(VimoCamTest, FollowsTheScreenOnceASecondAndReportsThePointer) {
    EXPECT_EQ(VIMOCam::Instance(), cam);
    EXPECT_EQ(cam->attachedCamera.get(), camera);
    engine::Screen::of(world).reportSize(2400, 1080, true);
    // Five steps make 0.5 seconds, too early for the check; the six that follow bring it to 1.1,
    // past the full second.
    runner.step(5);
    expectViewport({0, 0, 1, 1}, "before the second passed");
    runner.step(6);
    expectViewport({0.1f, 0, 0.8f, 1}, "after a second");

    engine::Input::of(world).mouseMove({120, 45});
    runner.step();
    EXPECT_EQ(cam->mousePosition(), (engine::Vec3{120, 45, 0}));
    // The object is gone from here on, so cam must not be used again; only the static Instance is
    // read, after one more step.
    world.destroy(cam->gameObject());
    runner.step();
    EXPECT_EQ(VIMOCam::Instance(), nullptr);
}

TEST(SpriteExtension, SetColorWithChildrenReachesInactiveDescendants) {
    engine::World world;
    auto& root = world.createObject("root");
    auto& rootSprite = root.addComponent<engine::SpriteRenderer>();
    auto& hidden = world.createObject("hidden", &root.transform());
    // This object is inactive and has no sprite, so the colour must pass through it to reach the
    // grandchild.
    hidden.setActive(false);
    auto& grandChild = world.createObject("deep", &hidden.transform()).addComponent<engine::SpriteRenderer>();
    auto& outsider = world.createObject("outsider").addComponent<engine::SpriteRenderer>();
    const engine::Color red{1, 0, 0, 0.5f};
    SpriteExtension::SetColorWithChildren(rootSprite, red);
    EXPECT_EQ(rootSprite.color(), red);
    EXPECT_EQ(grandChild.color(), red);
    EXPECT_EQ(outsider.color(), engine::Color{});
}

}  // namespace
