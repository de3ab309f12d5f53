/*
 * Applies effect parameters to a region of a texture on the CPU and returns the new RGBA bytes.
 * Each pixel is tinted, then goes through greyscale, opacity, shine and dissolve in that order, so
 * shine and burning edges keep their colour even on a grey sprite. The dissolve pattern comes from
 * noise and hash, which depend on nothing but the position, so the same holes appear on each call
 * and grow steadily with the amount.
 */
#include "engine/render/pixel_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {
// Unsigned arithmetic wraps by definition, so the result is repeatable. Sixteen bits over 65536
// keep it below 1, which the dissolve threshold relies on.
float hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.f;
}

// Smooth value noise so holes grow as blotches rather than single pixels.
float noise(float x, float y) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    // Eases the weight so that it is flat at both ends of a cell and no creases show at the
    // borders: 0.25 becomes about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = hash(xi, yi), b = hash(xi + 1, yi), c = hash(xi, yi + 1), d = hash(xi + 1, yi + 1);
    return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
}

// The clamp is needed because shine can push a channel above 1.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

std::vector<std::uint8_t> applyEffects(const Texture& tex, Rect region, const EffectParams& e, int& width, int& height,
                                       Color tint) {
    // The region is cut to the texture, and width and height return the size that is left: x = 60
    // and width 10 on a texture 64 wide give 4.
    const int x0 = std::clamp(static_cast<int>(region.x), 0, tex.width());
    const int y0 = std::clamp(static_cast<int>(region.y), 0, tex.height());
    width = std::clamp(static_cast<int>(region.width), 0, tex.width() - x0);
    height = std::clamp(static_cast<int>(region.height), 0, tex.height() - y0);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Without pixels in memory the result is fully transparent but has the right size.
    if (!tex.hasPixels()) return out;
    // Blotches scale with the sprite, about twelve along its longer side, but are at least 4
    // pixels: a side of 240 gives 20.
    const float cell = std::max(4.f, static_cast<float>(std::max(width, height)) / 12.f);
    const float edge = 0.06f;
    const float halfShine = e.shineWidth / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* s =
                &tex.pixels()[(static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(tex.width()) +
                               static_cast<std::size_t>(x0 + x)) *
                              4];
            // Only the tint's colour channels are used; its alpha does not affect the result.
            float r = s[0] / 255.f * tint.r, g = s[1] / 255.f * tint.g, b = s[2] / 255.f * tint.b, a = s[3] / 255.f;
            if (e.greyscale > 0) {
                float lum = 0.299f * r + 0.587f * g + 0.114f * b;
                r = lerp(r, lum, e.greyscale), g = lerp(g, lum, e.greyscale), b = lerp(b, lum, e.greyscale);
            }
            a *= e.opacity;
            if (e.shineLocation >= 0) {
                // Runs from near 0 at the bottom left to near 1 at the top right, so the shine is
                // a diagonal band.
                float u = (static_cast<float>(x) / static_cast<float>(std::max(1, width)) +
                           static_cast<float>(height - y) / static_cast<float>(std::max(1, height))) /
                          2;
                float d = std::abs(u - e.shineLocation);
                if (d < halfShine) {
                    // Strongest in the middle of the band and fading linearly to its edges:
                    // halfway out it adds 0.35.
                    float k = (1 - d / halfShine) * 0.7f;
                    r += k, g += k, b += k;
                }
            }
            if (e.dissolve > 0) {
                // Mostly blotches, with a little noise per pixel to roughen their outline.
                float n =
                    noise(static_cast<float>(x) / cell, static_cast<float>(y) / cell) * 0.85f + hash(x, y) * 0.15f;
                // The extra factor makes the sprite vanish completely at 1, where the threshold is
                // 1.06 and n stays below 1. At 0.5, pixels below 0.53 are gone and those up to
                // 0.59 burn.
                if (n < e.dissolve * (1 + edge)) a = 0;
                else if (n < e.dissolve * (1 + edge) + edge) {
                    r = 1, g = lerp(g, 0.55f, 0.8f), b = lerp(b, 0.1f, 0.8f);  // burning edge
                }
            }
            std::uint8_t* d =
                &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            d[0] = toByte(r), d[1] = toByte(g), d[2] = toByte(b), d[3] = toByte(a);
        }
    }
    return out;
}

}  // namespace engine
