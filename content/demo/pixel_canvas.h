#pragma once
// A small RGBA painter for pictures generated in code: shapes given by signed distances
// (negative inside), anti-aliased over one pixel and blended over what is already there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace demo {

class PixelCanvas {
  public:
    // x to the right, y downwards, in pixels; the value is the distance to the shape's edge.
    using Distance = std::function<float(float x, float y)>;

    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Top colour to bottom colour.
    void verticalGradient(engine::Color top, engine::Color bottom);
    void fill(const Distance& shape, engine::Color color);
    void circle(float cx, float cy, float radius, engine::Color color);
    void ellipse(float cx, float cy, float rx, float ry, engine::Color color);
    // An arc of a circle drawn as a stroke (angles in radians, 0 to the right, growing downwards).
    void arc(float cx, float cy, float radius, float from, float to, float thickness, engine::Color color);

    engine::TexturePtr toTexture(std::string name) const;

  private:
    void blend(int x, int y, engine::Color color, float coverage);

    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace demo
