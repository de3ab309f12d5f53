/*
 * Each painter starts with a square canvas, lays the coloured ground down first and the white
 * marks over it, then returns the canvas as a texture. Shapes are functions giving a pixel's
 * distance to an edge, negative inside. Measures are fractions of half the size, so an icon keeps
 * its proportions at other sizes.
 */
#include "content/demo/menu_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_canvas.h"

namespace demo::menu_pictures {

using engine::PixelCanvas;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

// Measures from an inner box shrunk by the corner radius, then takes that radius off again, which
// rounds the corners. The corner must not exceed either half side.
PixelCanvas::Distance roundedBox(float cx, float cy, float halfW, float halfH, float corner) {
    return [=](float x, float y) {
        const float qx = std::max(std::abs(x - cx) - (halfW - corner), 0.f);
        const float qy = std::max(std::abs(y - cy) - (halfH - corner), 0.f);
        return std::hypot(qx, qy) - corner;
    };
}

// A bar of half-length `half` and half-thickness `thick`, turned by `angle` radians around its centre.
PixelCanvas::Distance bar(float cx, float cy, float half, float thick, float angle) {
    // The point is turned into the bar's own axes, along (u) and across (v). The last term keeps
    // the value negative inside.
    const float c = std::cos(angle), s = std::sin(angle);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float u = std::abs(dx * c + dy * s) - half, v = std::abs(-dx * s + dy * c) - thick;
        return std::hypot(std::max(u, 0.f), std::max(v, 0.f)) + std::min(std::max(u, v), 0.f);
    };
}

}  // namespace

engine::TexturePtr listTile(int size, engine::Color color) {
    PixelCanvas canvas(size, size);
    const float half = static_cast<float>(size) / 2;
    canvas.fill(roundedBox(half, half, half - 1, half - 1, half / 3), color);
    // For size 150 the rows lie at y 43.5, 75 and 106.5.
    for (int line = -1; line <= 1; ++line) {
        const float y = half + static_cast<float>(line) * half * 0.42f;
        canvas.circle(half * 0.52f, y, half * 0.08f, kWhite);
        canvas.fill(bar(half * 1.12f, y, half * 0.42f, half * 0.06f, 0), kWhite);
    }
    return canvas.toTexture("contents");
}

engine::TexturePtr gear(int size, engine::Color color) {
    PixelCanvas canvas(size, size);
    const float r = static_cast<float>(size) / 2;
    canvas.fill(
        [=](float x, float y) {
            const float dx = x - r, dy = y - r, distance = std::hypot(dx, dy);
            // The cosine is positive in eight sectors of a turn, which makes eight teeth. At size
            // 150 they reach 73 pixels out and the gaps 58.5.
            const float outer = std::cos(8 * std::atan2(dy, dx)) > 0 ? r - 2 : r * 0.78f;
            // The larger of the two distances keeps only what is inside the outline and outside
            // the centre hole.
            return std::max(distance - outer, r * 0.3f - distance);
        },
        color);
    return canvas.toTexture("gear");
}

engine::TexturePtr closeDisc(int size, engine::Color color) {
    PixelCanvas canvas(size, size);
    const float r = static_cast<float>(size) / 2;
    canvas.circle(r, r, r - 1, color);
    for (float angle : {engine::kPi / 4, -engine::kPi / 4}) canvas.fill(bar(r, r, r * 0.5f, r * 0.1f, angle), kWhite);
    return canvas.toTexture("close");
}

}  // namespace demo::menu_pictures
