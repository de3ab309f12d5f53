#pragma once
// A small RGBA painter for pictures generated in code: shapes given by signed distances
// (negative inside), anti-aliased over one pixel and blended over what is already there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class PixelCanvas {
public:
    // x to the right, y downwards, in pixels; the value is the distance to the shape's edge.
    using Distance = std::function<float(float x, float y)>;

    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Top colour to bottom colour.
    void verticalGradient(Color top, Color bottom);
    void fill(const Distance& shape, Color color);
    void circle(float cx, float cy, float radius, Color color);
    void ellipse(float cx, float cy, float rx, float ry, Color color);
    // An arc of a circle drawn as a stroke (angles in radians, 0 to the right, growing downwards).
    void arc(float cx, float cy, float radius, float from, float to, float thickness, Color color);

    TexturePtr toTexture(std::string name) const;

    // Paints one pixel over what is there (straight alpha "over"), the colour's alpha scaled by coverage.
    void blend(int x, int y, Color color, float coverage);
    // Lays a coverage picture (its alpha, e.g. rasterised text) over the canvas in one colour.
    void stamp(const Texture& coverage, int left, int top, Color color);

private:
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
