/*
 * Shrinks a picture on its CPU pixels with a box filter and returns the result as a new texture
 * under the same name.
 */
#include "engine/render/texture_shrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

TexturePtr shrunkToHeight(const TexturePtr& texture, int height) {
    if (!texture || !texture->hasPixels() || height <= 0 || height >= texture->height()) return texture;
    const int sw = texture->width(), sh = texture->height();
    const double step = static_cast<double>(sh) / height;
    // 300 x 200 shrunk to height 50 has a step of 4 and becomes 75 wide. Rounding can change the
    // proportion slightly, so stepX is taken from the final width to cover the whole source.
    const int width = std::max(1, static_cast<int>(std::lround(sw / step)));
    const double stepX = static_cast<double>(sw) / width;
    const auto& src = texture->pixels();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    // Box filter over the (fractional) source rectangle of each pixel.
    for (int y = 0; y < height; ++y) {
        const double y0 = y * step, y1 = (y + 1) * step;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * stepX, x1 = (x + 1) * stepX;
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            for (int sy = static_cast<int>(y0); sy < std::min(sh, static_cast<int>(std::ceil(y1))); ++sy) {
                // The part of this source row inside the target row. Shrinking 3 rows to 2 has a
                // step of 1.5, so the first target row takes row 0 with weight 1 and row 1 with
                // 0.5.
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < std::min(sw, static_cast<int>(std::ceil(x1))); ++sx) {
                    const double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
                    const std::uint8_t* p = &src[(static_cast<std::size_t>(sy) * sw + sx) * 4];
                    const double wa = w * p[3];
                    r += wa * p[0];
                    g += wa * p[1];
                    b += wa * p[2];
                    a += wa;
                    area += w;
                }
            }
            std::uint8_t* q = &out[(static_cast<std::size_t>(y) * width + x) * 4];
            // Where everything covered is transparent there is no alpha to divide by, and the
            // colour stays at the buffer's initial zero.
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>(std::lround(r / a));
                q[1] = static_cast<std::uint8_t>(std::lround(g / a));
                q[2] = static_cast<std::uint8_t>(std::lround(b / a));
            }
            // Alpha is averaged over the area: half opaque and half clear gives 128, with the
            // opaque half's colour.
            q[3] = area > 0 ? static_cast<std::uint8_t>(std::lround(a / area)) : 0;
        }
    }
    return Texture::fromPixels(width, height, std::move(out), texture->name());
}

}  // namespace engine
