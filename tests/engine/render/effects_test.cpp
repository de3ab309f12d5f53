/*
 * Checks the pixel effects computed on the CPU and the geometry of sprites cut from a texture,
 * with no world or renderer involved. Effects are judged by reading the returned RGBA bytes, four
 * per pixel with rows from the top.
 */
#include <gtest/gtest.h>

#include "engine/render/pixel_effects.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

// Counts pixels that are at all visible: alpha is every fourth byte, starting at index 3.
int countAlpha(const std::vector<std::uint8_t>& px) {
    int n = 0;
    for (std::size_t i = 3; i < px.size(); i += 4) n += px[i] > 0;
    return n;
}

TEST(PixelEffects, DissolveGreyscaleAndShine) {
    auto tex = engine::Texture::solid(32, 32, 0xff2000ffu);
    const engine::Rect all{0, 0, 32, 32};
    int w = 0, h = 0;

    auto intact = engine::applyEffects(*tex, all, {}, w, h);
    EXPECT_EQ(countAlpha(intact), 32 * 32);
    engine::EffectParams half;
    half.dissolve = 0.5f;
    int visibleHalf = countAlpha(engine::applyEffects(*tex, all, half, w, h));
    // Of 1024 pixels, more than 204 and fewer than 819 must remain, so the exact dissolve pattern
    // is left open.
    EXPECT_GT(visibleHalf, 32 * 32 / 5);
    EXPECT_LT(visibleHalf, 32 * 32 * 4 / 5);
    engine::EffectParams gone;
    gone.dissolve = 1;
    EXPECT_EQ(countAlpha(engine::applyEffects(*tex, all, gone, w, h)), 0);

    engine::EffectParams grey;
    grey.greyscale = 1;
    grey.opacity = 0.5f;
    // The output takes the size of the region, not of the texture, and reports it through w and h.
    auto g = engine::applyEffects(*tex, {8, 8, 4, 2}, grey, w, h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(g[0], g[1]);
    EXPECT_EQ(g[1], g[2]);
    // 255 * 0.5 = 127.5, rounded up.
    EXPECT_EQ(g[3], 128);

    engine::EffectParams shine;
    shine.shineLocation = 0.5f;
    auto s = engine::applyEffects(*tex, all, shine, w, h);
    // The source colour has no blue, so any value in that channel comes from the shine.
    EXPECT_GT(s[(16 * 32 + 16) * 4 + 2], 100);  // the band brightens the middle
    EXPECT_EQ(s[(31 * 32) * 4 + 2], 0);         // but not the bottom-left corner
}

TEST(Sprites, RegionPivotAndPixelsPerUnit) {
    auto tex = engine::Texture::fromPixels(200, 100, {}, "sheet");
    // Region 100 x 50 px at 50 px per unit is 2 x 1 units. Pivot (0, 1) is the top left corner, so
    // the bounds reach from y = -1 up to 0.
    auto s = engine::Sprite::create(tex, {100, 0, 100, 50}, {0, 1}, 50);
    EXPECT_EQ(s->worldSize(), (engine::Vec2{2, 1}));
    EXPECT_EQ(s->localBounds(), (engine::Rect{0, -1, 2, 1}));
    // A 200 x 100 picture needs 80000 bytes; a wrong size throws, whereas a missing file gives
    // null.
    EXPECT_THROW(tex->setPixels(std::vector<std::uint8_t>(3)), std::invalid_argument);
    EXPECT_EQ(engine::Texture::load("/nonexistent/picture.png"), nullptr);
}

}  // namespace
