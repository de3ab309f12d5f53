/*
 * Paints shapes into an RGBA buffer that starts fully transparent and hands the result out as a
 * texture. Circle, ellipse and arc only supply a distance function; fill turns it into coverage
 * per pixel. Everything is written through blend, so later calls lie over earlier ones.
 */
#include "engine/render/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width),
      height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

// Does no bounds check, so x and y must lie inside the canvas.
void PixelCanvas::blend(int x, int y, Color c, float coverage) {
    std::uint8_t* p =
        &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    float a = c.a * coverage;
    // The old pixel keeps the share the new one lets through. Half-opaque white over opaque black
    // has a = 0.5 and oa = 1, and each channel becomes 128.
    float da = p[3] / 255.f, oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t d, float s) {
        return static_cast<std::uint8_t>(oa > 0 ? (s * a + d / 255.f * da * (1 - a)) / oa * 255.f + 0.5f : 0);
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<std::uint8_t>(oa * 255.f + 0.5f);
}

void PixelCanvas::verticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // The max avoids 0 / 0 on a canvas one row high, which gets the top colour.
        Color row = lerp(top, bottom, static_cast<float>(y) / static_cast<float>(std::max(1, height_ - 1)));
        for (int x = 0; x < width_; ++x) blend(x, y, row, 1);
    }
}

void PixelCanvas::fill(const Distance& shape, Color color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Sampled at the pixel's centre: half a pixel inside the edge gives full coverage, on
            // the edge 0.5, half a pixel outside none.
            float coverage =
                std::clamp(0.5f - shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            if (coverage > 0) blend(x, y, color, coverage);
        }
}

void PixelCanvas::circle(float cx, float cy, float radius, Color color) {
    fill([=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; }, color);
}

void PixelCanvas::ellipse(float cx, float cy, float rx, float ry, Color color) {
    // Scaled circle distance: close enough to the true distance for soft edges.
    float k = std::min(rx, ry);
    // Both radii must be above zero. With rx = 20 and ry = 10, one pixel past the edge measures 1
    // along y but 0.5 along x.
    fill([=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * k; }, color);
}

void PixelCanvas::arc(float cx, float cy, float radius, float from, float to, float thickness, Color color) {
    fill(
        [=](float x, float y) {
            // atan2 returns -pi to pi, so from and to must lie in that range with from not above
            // to; an arc across the left side takes two calls.
            float angle = std::atan2(y - cy, x - cx);
            if (angle < from || angle > to) return 1e6f;
            // Radius 10 and thickness 4 cover distances 8 to 12 from the centre.
            return std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2;
        },
        color);
}

void PixelCanvas::stamp(const Texture& coverage, int left, int top, Color color) {
    for (int y = 0; y < coverage.height(); ++y)
        for (int x = 0; x < coverage.width(); ++x)
            if (int tx = left + x, ty = top + y; tx >= 0 && ty >= 0 && tx < width_ && ty < height_)
                blend(tx, ty, color, static_cast<float>(coverage.pixel(x, y) & 0xff) / 255.f);
}

TexturePtr PixelCanvas::toTexture(std::string name) const {
    return Texture::fromPixels(width_, height_, rgba_, std::move(name));
}

}  // namespace engine
