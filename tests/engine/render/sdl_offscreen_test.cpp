#include <gtest/gtest.h>

#include "engine/backend/sdl/screenshot_sdl.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace {

class OffscreenTest : public ::testing::Test, public enginetest::RenderFixture {};

// Draws a frame with the SDL software renderer, writes it as PNG and reads it back.
TEST_F(OffscreenTest, ScreenshotShowsSpritesEffectsAndText) {
    engine::Screen::of(world).reportSize(320, 180, false);
    camera->setBackgroundColor({0, 0, 0, 1});
    auto& red = sprite("red", "Default", 0, {-3, 0, 0});
    red.setColor({1, 0, 0, 1});
    auto& grey = sprite("grey", "Default", 0, {3, 0, 0});
    grey.setColor({0, 0, 1, 1});
    grey.material().setFloat(engine::material_params::kGreyscaleAmount, 1);
    auto& gone = sprite("gone", "Default", 1, {0, 0, 0});
    gone.material().setFloat(engine::material_params::kDissolveAmount, 1);
    auto& text = world.createObject("text").addComponent<engine::TextMesh>();
    text.setText("ș");
    text.setFontSize(20);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.transform().setPosition({0, 3, 0});
    runner.step();

    // A folder of its own: parallel runs of the suite must not share the file.
    engine::platform::testing::TempFolder folder;
    const auto path = (folder / "offscreen.png").string();
    ASSERT_TRUE(engine::renderFramePng(engine::Graphics::of(world).buildFrame(), path));
    auto shot = engine::Texture::load(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 320);
    // Screen centre of a sprite at x = -3: 160 - 3 * 18 px; rows run from the top.
    EXPECT_EQ(shot->pixel(160 - 54, 90), 0xff0000ffu);
    std::uint32_t g = shot->pixel(160 + 54, 90);
    EXPECT_EQ(g >> 24, (g >> 16) & 0xff);  // blue turned grey
    EXPECT_GT(g >> 24, 0u);
    EXPECT_EQ(shot->pixel(160, 90), 0x000000ffu);  // fully dissolved
    int lit = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 140; x < 180; ++x) lit += (shot->pixel(x, y) >> 24) > 128;
    EXPECT_GT(lit, 5);  // the diacritic letter drew
}

}  // namespace
