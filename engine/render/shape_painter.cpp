#include "engine/render/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/font.h"

namespace engine::shapes {

namespace {
using Pixels = std::vector<std::uint8_t>;

void put(Pixels& px, int size, int x, int y, Color c, float coverage) {
    std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
    float a = c.a * coverage;
    // Straight alpha "over" onto what is there.
    float da = p[3] / 255.f, oa = a + da * (1 - a);
    auto blend = [&](std::uint8_t d, float s) {
        return static_cast<std::uint8_t>(oa > 0 ? (s * a + d / 255.f * da * (1 - a)) / oa * 255.f + 0.5f : 0);
    };
    p[0] = blend(p[0], c.r), p[1] = blend(p[1], c.g), p[2] = blend(p[2], c.b);
    p[3] = static_cast<std::uint8_t>(oa * 255.f + 0.5f);
}

TexturePtr withLabel(TexturePtr picture, const std::string& label) {
    const int size = picture->width();
    Pixels px = picture->pixels();
    // One letter fills the tile; longer labels get half its height so they fit across.
    const int pixelSize = label.size() <= 1 ? size * 3 / 4 : size / 2;
    if (TexturePtr glyphs = Font::defaultFont()->rasterize(label, pixelSize)) {
        int ox = (size - glyphs->width()) / 2, oy = (size - glyphs->height()) / 2;
        for (int y = 0; y < glyphs->height(); ++y)
            for (int x = 0; x < glyphs->width(); ++x)
                if (int tx = ox + x, ty = oy + y; tx >= 0 && ty >= 0 && tx < size && ty < size)
                    put(px, size, tx, ty, {1, 1, 1, 1}, static_cast<float>(glyphs->pixel(x, y) & 0xff) / 255.f);
    }
    picture->setPixels(std::move(px));
    return picture;
}
}  // namespace

TexturePtr shape(int size, Color c, const std::function<float(float, float)>& d, const std::string& name) {
    Pixels px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cov = std::clamp(0.5f - d(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            if (cov > 0) put(px, size, x, y, c, cov);
        }
    return Texture::fromPixels(size, size, std::move(px), name);
}

TexturePtr circle(int size, Color c) {
    float r = static_cast<float>(size) / 2;
    return shape(size, c, [=](float x, float y) { return std::hypot(x - r, y - r) - (r - 1); }, "circle");
}

TexturePtr star(int size, Color c) {
    float r = static_cast<float>(size) / 2;
    return shape(size, c, [=](float x, float y) {
        float dx = x - r, dy = r - y;
        float angle = std::atan2(dy, dx);
        float radius = (r - 2) * (0.55f + 0.45f * std::cos(5 * (angle - kPi / 2)));
        return std::hypot(dx, dy) - radius;
    }, "star");
}

TexturePtr roundedSquare(int size, Color c, const std::string& name) {
    float half = static_cast<float>(size) / 2, corner = static_cast<float>(size) / 6;
    return shape(size, c, [=](float x, float y) {
        float qx = std::max(std::abs(x - half) - (half - corner - 1), 0.f);
        float qy = std::max(std::abs(y - half) - (half - corner - 1), 0.f);
        return std::hypot(qx, qy) - corner;
    }, name);
}

TexturePtr letterTile(const std::string& label, int size, Color background) {
    return withLabel(roundedSquare(size, background, "tile " + label), label);
}

TexturePtr letterDisc(const std::string& label, int size, Color background) {
    return withLabel(circle(size, background), label);
}

}  // namespace engine::shapes
