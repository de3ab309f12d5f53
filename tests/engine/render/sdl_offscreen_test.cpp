#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/sdl/offscreen_renderer.h"
#include "engine/backend/sdl/screenshot_sdl.h"
#include "engine/platform/testing/temp_folder.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace {

class OffscreenTest : public ::testing::Test, public enginetest::RenderFixture {};

// The GL driver keeps allocations past its unloading, which the leak checker reports as ours; the
// GPU renderer is compared in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGpuInThisBuild = false;
#else
constexpr bool kGpuInThisBuild = true;
#endif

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

namespace {

// Quadrants of a sprite picture, as seen on screen: upper left, upper right, lower left, lower right.
using Quadrants = std::array<std::uint32_t, 4>;
constexpr std::uint32_t kRed = 0xff0000ffu, kGreen = 0x00ff00ffu, kBlue = 0x0000ffffu, kWhite = 0xffffffffu;

struct Placement {
    const char* name;
    float rotation;
    engine::Vec3 scale;
    bool flipX, flipY;
    Quadrants seen;
};

// 40 x 40 pixels, a colour a quadrant.
engine::TexturePtr quadrantPicture() {
    std::vector<std::uint8_t> px(40 * 40 * 4);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t c = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
            for (int k = 0; k < 4; ++k)
                px[static_cast<std::size_t>((y * 40 + x) * 4 + k)] = static_cast<std::uint8_t>(c >> (24 - 8 * k));
        }
    return engine::Texture::fromPixels(40, 40, px, "quadrants");
}

// RGBA of a 320-pixel-wide shot.
std::uint32_t pixelOf(const std::vector<std::uint8_t>& shot, int x, int y) {
    std::size_t i = static_cast<std::size_t>((y * 320 + x) * 4);
    return std::uint32_t{shot[i]} << 24 | std::uint32_t{shot[i + 1]} << 16 | std::uint32_t{shot[i + 2]} << 8 |
           shot[i + 3];
}

// The quadrants seen around a screen point, 10 pixels off each way.
Quadrants quadrantsAround(const std::vector<std::uint8_t>& shot, int x, int y) {
    return {pixelOf(shot, x - 10, y - 10), pixelOf(shot, x + 10, y - 10), pixelOf(shot, x - 10, y + 10),
            pixelOf(shot, x + 10, y + 10)};
}

class SpritePlacementTest : public OffscreenTest {};

// Flips, mirrors and turns land each quadrant where it belongs, on every renderer that can be made here.
TEST_F(SpritePlacementTest, QuadrantsLandWhereTheTransformPutsThem) {
    engine::Screen::of(world).reportSize(320, 180, false);
    camera->setBackgroundColor({0, 0, 0, 1});
    auto& r = sprite("quadrants");
    r.setSprite(engine::Sprite::whole(quadrantPicture(), 10));

    const Placement placements[] = {
        {"plain", 0, {1, 1, 1}, false, false, {kRed, kGreen, kBlue, kWhite}},
        {"flipped across", 0, {1, 1, 1}, true, false, {kGreen, kRed, kWhite, kBlue}},
        {"flipped upside down", 0, {1, 1, 1}, false, true, {kBlue, kWhite, kRed, kGreen}},
        {"mirrored by scale", 0, {-1, 1, 1}, false, false, {kGreen, kRed, kWhite, kBlue}},
        {"upside down by scale", 0, {1, -1, 1}, false, false, {kBlue, kWhite, kRed, kGreen}},
        {"turned left", 90, {1, 1, 1}, false, false, {kGreen, kWhite, kRed, kBlue}},
        {"turned and flipped", 90, {1, 1, 1}, true, false, {kRed, kBlue, kGreen, kWhite}},
        {"turned upside down", 180, {1, 1, 1}, false, false, {kWhite, kBlue, kGreen, kRed}},
    };
    std::vector<std::unique_ptr<engine::OffscreenRenderer>> renderers;
    renderers.push_back(engine::OffscreenRenderer::create(engine::OffscreenRenderer::Kind::Software, 320, 180));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (auto gpu = kGpuInThisBuild
                       ? engine::OffscreenRenderer::create(engine::OffscreenRenderer::Kind::Accelerated, 320, 180)
                       : nullptr)
        renderers.push_back(std::move(gpu));
    ASSERT_NE(renderers.front(), nullptr);
    for (const Placement& p : placements) {
        r.transform().setLocalRotationZ(p.rotation);
        r.transform().setLocalScale(p.scale);
        r.setFlipX(p.flipX);
        r.setFlipY(p.flipY);
        runner.step();
        for (auto& renderer : renderers) {
            renderer->render(engine::Graphics::of(world).buildFrame());
            auto shot = renderer->readPixels();
            ASSERT_EQ(shot.size(), 320u * 180u * 4u);
            // The sprite spans 72 px around the centre (160, 90); probe the middle of each quadrant.
            const Quadrants seen{pixelOf(shot, 142, 72), pixelOf(shot, 178, 72), pixelOf(shot, 142, 108),
                                 pixelOf(shot, 178, 108)};
            const bool gpu = renderer->kind() == engine::OffscreenRenderer::Kind::Accelerated;
            EXPECT_EQ(seen, p.seen) << p.name << (gpu ? " (GPU)" : " (CPU)");
        }
    }
}

}  // namespace

namespace {

class PartialRedrawTest : public OffscreenTest {};

// A small sprite moving, shrinking and vanishing over scaled pictures (one reaching past the screen
// edge): drawing only what changed gives the picture a full drawing gives, on every renderer here.
TEST_F(PartialRedrawTest, DrawingOnlyWhatChangedGivesTheWholePicture) {
    std::vector<std::uint8_t> px(64 * 64 * 4);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 37 + i / 256 * 11) % 251);
    auto pattern = engine::Sprite::whole(engine::Texture::fromPixels(64, 64, px, "pattern"), 10);
    engine::Screen::of(world).reportSize(320, 180, false);
    sprite("backdrop").setSprite(pattern);
    auto& edge = sprite("edge", "Default", 1, {8, 4, 0});
    edge.setSprite(pattern);
    edge.transform().setLocalScale({1.3f, 1.3f, 1});
    auto& mover = sprite("mover", "Default", 2);
    mover.setColor({1, 1, 1, 0.7f});
    mover.transform().setLocalScale({0.3f, 0.3f, 1});

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (auto kind : {engine::OffscreenRenderer::Kind::Software, engine::OffscreenRenderer::Kind::Accelerated}) {
        if (kind == engine::OffscreenRenderer::Kind::Accelerated && !kGpuInThisBuild) continue;
        auto stepwise = engine::OffscreenRenderer::create(kind, 320, 180);
        auto whole = engine::OffscreenRenderer::create(kind, 320, 180);
        if (!stepwise || !whole) continue;  // no GPU renderer here
        const char* name = kind == engine::OffscreenRenderer::Kind::Software ? "CPU" : "GPU";
        const struct {
            engine::Vec3 at;
            float scale;
            bool shown;
        } steps[] = {{{-2, 0, 0}, 0.3f, true}, {{-1.3f, 0.4f, 0}, 0.3f, true}, {{-1.3f, 0.4f, 0}, 0.1f, true},
                     {{2, -1, 0}, 0.6f, true}, {{2, -1, 0}, 0.6f, false},      {{6.5f, 3, 0}, 0.4f, true}};
        int partial = 0;
        for (const auto& s : steps) {
            mover.transform().setPosition(s.at);
            mover.transform().setLocalScale({s.scale, s.scale, 1});
            mover.gameObject().setActive(s.shown);
            runner.step();
            const engine::RenderFrame& frame = engine::Graphics::of(world).buildFrame();
            stepwise->render(frame);
            partial += stepwise->device().drawn() && !stepwise->device().drewWhole();
            whole->device().forceRedraw();
            whole->render(frame);
            EXPECT_EQ(stepwise->readPixels(), whole->readPixels())
                << name << " after the mover went to " << s.at.x << ", " << s.at.y;
        }
        EXPECT_GE(partial, 3) << name;
    }
}

}  // namespace

namespace {

class FarOverhangTest : public OffscreenTest {};

// A picture stretched far past the screen (a backdrop made for taller screens) keeps a scaled copy of
// only what the screen shows, placed as the whole picture would be, wherever it moves.
TEST_F(FarOverhangTest, ScaledCopyKeepsOnlyTheShownPartInPlace) {
    engine::Screen::of(world).reportSize(320, 180, false);
    auto& r = sprite("backdrop");
    r.setSprite(engine::Sprite::whole(quadrantPicture(), 10));
    r.transform().setLocalScale({12, 12, 1});  // 48 units: 864 px a side on a 320x180 screen
    auto renderer = engine::OffscreenRenderer::create(engine::OffscreenRenderer::Kind::Software, 320, 180);
    ASSERT_NE(renderer, nullptr);
    for (const engine::Vec3 at : {engine::Vec3{2, 1, 0}, engine::Vec3{-3, -2, 0}}) {
        r.transform().setPosition(at);
        runner.step();
        renderer->render(engine::Graphics::of(world).buildFrame());
        // 18 px a unit around the screen centre (160, 90), rows from the top.
        const int cx = 160 + static_cast<int>(at.x * 18), cy = 90 - static_cast<int>(at.y * 18);
        EXPECT_EQ(quadrantsAround(renderer->readPixels(), cx, cy), (Quadrants{kRed, kGreen, kBlue, kWhite}))
            << "at " << at.x << ", " << at.y;
        // The source and a screen's worth, not the 864 x 864 copy.
        EXPECT_LE(renderer->device().cachedPixels(), 40 * 40 + 320 * 180) << "at " << at.x << ", " << at.y;
    }
}

}  // namespace

namespace {

class SetAsideUploadTest : public OffscreenTest {};

// On the CPU renderer a picture shown only through its scaled copy lets its own upload go, and is
// still drawn right when it comes back to its own size or to another one.
TEST_F(SetAsideUploadTest, ScaledPictureKeepsItsCopyAloneAndStillDrawsAtEverySize) {
    engine::Screen::of(world).reportSize(320, 180, false);
    camera->setBackgroundColor({0, 0, 0, 1});
    auto& r = sprite("quadrants");
    r.setSprite(engine::Sprite::whole(quadrantPicture(), 20));  // 2 units: 36 px at its own size
    auto renderer = engine::OffscreenRenderer::create(engine::OffscreenRenderer::Kind::Software, 320, 180);
    ASSERT_NE(renderer, nullptr);
    const struct {
        float scale;
        std::int64_t cached;  // pixels the renderer may hold for it, where that is known
    } steps[] = {{2, 72 * 72}, {40.f / 36.f, -1}, {1.5f, -1}, {2, -1}};
    for (const auto& step : steps) {
        r.transform().setLocalScale({step.scale, step.scale, 1});
        for (int frame = 0; frame < 4; ++frame) {
            runner.step();
            renderer->device().forceRedraw();
            renderer->render(engine::Graphics::of(world).buildFrame());
        }
        EXPECT_EQ(quadrantsAround(renderer->readPixels(), 160, 90), (Quadrants{kRed, kGreen, kBlue, kWhite}))
            << "at scale " << step.scale;
        if (step.cached >= 0) {
            EXPECT_LE(renderer->device().cachedPixels(), step.cached) << "at scale " << step.scale;
        }
    }
}

}  // namespace
