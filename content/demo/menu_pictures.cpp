#include "content/demo/menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/font.h"

namespace demo::menu_pictures {

namespace {

using Pixels = std::vector<std::uint8_t>;
// Signed distance to a shape in pixels, negative inside.
using Distance = std::function<float(float x, float y)>;

struct Canvas {
    int width, height;
    Pixels px;
    Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

    // Straight-alpha "over" of one pixel.
    void put(int x, int y, engine::Color c, float coverage) {
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        const float a = c.a * coverage, da = p[3] / 255.f, oa = a + da * (1 - a);
        auto blend = [&](std::uint8_t d, float s) {
            return static_cast<std::uint8_t>(oa > 0 ? (s * a + d / 255.f * da * (1 - a)) / oa * 255.f + 0.5f : 0);
        };
        p[0] = blend(p[0], c.r), p[1] = blend(p[1], c.g), p[2] = blend(p[2], c.b);
        p[3] = static_cast<std::uint8_t>(oa * 255.f + 0.5f);
    }
    // Anti-aliased over one pixel.
    void fill(const Distance& d, engine::Color c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float coverage = std::clamp(0.5f - d(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
                if (coverage > 0) put(x, y, c, coverage);
            }
    }
    void label(const std::string& text, int pixelSize) {
        engine::TexturePtr glyphs = engine::Font::defaultFont()->rasterize(text, pixelSize);
        if (!glyphs) return;
        const int ox = (width - glyphs->width()) / 2, oy = (height - glyphs->height()) / 2;
        for (int y = 0; y < glyphs->height(); ++y)
            for (int x = 0; x < glyphs->width(); ++x)
                if (int tx = ox + x, ty = oy + y; tx >= 0 && ty >= 0 && tx < width && ty < height)
                    put(tx, ty, {1, 1, 1, 1}, static_cast<float>(glyphs->pixel(x, y) & 0xff) / 255.f);
    }
    engine::TexturePtr texture(const std::string& name) { return engine::Texture::fromPixels(width, height, std::move(px), name); }
};

Distance roundedBox(float cx, float cy, float halfW, float halfH, float corner) {
    return [=](float x, float y) {
        const float qx = std::max(std::abs(x - cx) - (halfW - corner), 0.f);
        const float qy = std::max(std::abs(y - cy) - (halfH - corner), 0.f);
        return std::hypot(qx, qy) - corner;
    };
}

Distance disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// A bar of half-length `half` and half-thickness `thick`, turned by `angle` radians around the centre.
Distance bar(float cx, float cy, float half, float thick, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float u = std::abs(dx * c + dy * s) - half, v = std::abs(-dx * s + dy * c) - thick;
        return std::hypot(std::max(u, 0.f), std::max(v, 0.f)) + std::min(std::max(u, v), 0.f);
    };
}

}  // namespace

engine::TexturePtr labelTile(int width, int height, engine::Color color, const std::string& label, int labelPixels) {
    Canvas c(width, height);
    const float w = static_cast<float>(width) / 2, h = static_cast<float>(height) / 2;
    c.fill(roundedBox(w, h + 3, w - 1, h - 4, std::min(w, h) / 3), {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1});
    c.fill(roundedBox(w, h - 2, w - 1, h - 4, std::min(w, h) / 3), color);
    c.label(label, labelPixels);
    return c.texture("tile " + label);
}

engine::TexturePtr listTile(int size, engine::Color color) {
    Canvas c(size, size);
    const float half = static_cast<float>(size) / 2;
    c.fill(roundedBox(half, half, half - 1, half - 1, half / 3), color);
    for (int line = -1; line <= 1; ++line) {
        const float y = half + static_cast<float>(line) * half * 0.42f;
        c.fill(disc(half * 0.52f, y, half * 0.08f), {1, 1, 1, 1});
        c.fill(bar(half * 1.12f, y, half * 0.42f, half * 0.06f, 0), {1, 1, 1, 1});
    }
    return c.texture("contents");
}

engine::TexturePtr gear(int size, engine::Color color) {
    Canvas c(size, size);
    const float r = static_cast<float>(size) / 2;
    c.fill([=](float x, float y) {
        const float dx = x - r, dy = y - r, angle = std::atan2(dy, dx);
        const float outer = std::cos(8 * angle) > 0 ? r - 2 : r * 0.78f;
        return std::max(std::hypot(dx, dy) - outer, r * 0.3f - std::hypot(dx, dy));
    }, color);
    return c.texture("gear");
}

engine::TexturePtr closeDisc(int size, engine::Color color) {
    Canvas c(size, size);
    const float r = static_cast<float>(size) / 2;
    c.fill(disc(r, r, r - 1), color);
    for (float angle : {engine::kPi / 4, -engine::kPi / 4}) c.fill(bar(r, r, r * 0.5f, r * 0.1f, angle), {1, 1, 1, 1});
    return c.texture("close");
}

engine::TexturePtr star(int size, engine::Color color) {
    Canvas c(size, size);
    const float r = static_cast<float>(size) / 2;
    c.fill([=](float x, float y) {
        const float dx = x - r, dy = r - y, angle = std::atan2(dy, dx);
        return std::hypot(dx, dy) - (r - 2) * (0.55f + 0.45f * std::cos(5 * (angle - engine::kPi / 2)));
    }, color);
    return c.texture("star");
}

engine::TexturePtr verticalGradient(int width, int height, engine::Color top, engine::Color bottom) {
    Canvas c(width, height);
    for (int y = 0; y < height; ++y) {
        const engine::Color row = engine::lerp(top, bottom, static_cast<float>(y) / static_cast<float>(std::max(height - 1, 1)));
        for (int x = 0; x < width; ++x) c.put(x, y, row, 1);
    }
    return c.texture("gradient");
}

}  // namespace demo::menu_pictures
