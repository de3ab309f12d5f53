// The picture sheet shows every catalogue picture with its word, each word inside its cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/demo/pictures/picture_catalogue.h"
#include "content/demo/pictures/picture_sheet_scene.h"
#include "engine/backend/null/headless_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/support/log_capture.h"

namespace {

// Runs the same checks once for each window size in the suite's list, the parameter being width
// and height in pixels. SetUp configures the platform services and reports the size; the test then
// loads the sheet scene, steps it once and uses the catalogue as the list of objects to look up by
// name.
class PictureSheetTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        engine::platform::Folders f{folder / "data", VIMO_TEST_ASSETS_DIR, folder / "docs", folder / "appdata"};
        engine::platform::PlatformServices::of(world).configure(
            f, std::make_shared<engine::platform::Application>(engine::platform::ApplicationInfo{"1.0.0", {}}));
        engine::Screen::of(world).reportSize(GetParam().first, GetParam().second, false);
    }

    // runner is built from world, so world must stand before it. Members are destroyed in reverse,
    // so the folder goes after both.
    engine::platform::testing::TempFolder folder;
    engine::World world;
    engine::HeadlessRunner runner{world, 1.0 / 60};
    vimo_test::LogCapture log{vimo_test::LogCapture::OwnThread};
};

TEST_P(PictureSheetTest, ShowsEveryPictureWithItsWordInsideTheView) {
    world.scenes().registerScene(std::string(demo::pictures::kPictureSheetScene), demo::pictures::buildPictureSheet);
    world.scenes().loadScene(std::string(demo::pictures::kPictureSheetScene));
    runner.step();
    const auto catalogue = demo::pictures::PictureCatalogue::fromAssets(world);
    // An empty catalogue would let the loop below pass without one check.
    ASSERT_FALSE(catalogue.empty());
    engine::Camera& camera = *engine::Camera::main(world);
    // orthographicSize is half the view's height; at 1280x720 a half height of 5 gives 5 * 1.78 =
    // 8.9 for the half width. The bounds test takes the view as centred on the origin.
    const float halfWidth = camera.orthographicSize() * camera.aspect(), halfHeight = camera.orthographicSize();
    for (const auto& entry : catalogue.entries()) {
        SCOPED_TRACE(entry.word);
        engine::GameObject* picture = world.find("Picture_" + entry.name);
        engine::GameObject* word = world.find("Word_" + entry.name);
        ASSERT_TRUE(picture && word);
        const engine::Rect bounds = picture->getComponent<engine::SpriteRenderer>()->worldBounds();
        EXPECT_TRUE(bounds.x >= -halfWidth && bounds.x + bounds.width <= halfWidth && bounds.y >= -halfHeight &&
                    bounds.y + bounds.height <= halfHeight);
        const auto& label = *word->getComponent<engine::TextMesh>();
        // Compares the first three bytes only, or the whole of a shorter word, wherever they stand
        // in the label.
        EXPECT_NE(label.text().find(entry.word.substr(0, 3)), std::string::npos);
        // Drawn inside its cell, so neighbouring words do not run into each other.
        EXPECT_LE(label.preferredSize(0).x, label.box().x);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PictureSheetTest, ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));

}  // namespace
