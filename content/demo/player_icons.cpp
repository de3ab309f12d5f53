/*
 * Draws the icons from signed distances, which are negative inside a shape and positive outside.
 * The smaller of two distances joins shapes, the larger keeps only their overlap. All coordinates
 * are pixels on a square of kSize.
 */
#include "content/demo/player_icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/math.h"
#include "engine/render/shape_painter.h"

namespace demo::playerIcons {

namespace {

constexpr int kSize = 96;
constexpr engine::Color kWhite{1, 1, 1, 1};

// Signed distance to an axis-aligned box given by its corners.
float box(float x, float y, float x0, float y0, float x1, float y1) {
    // For the stop square, 18 to 78, the centre (48, 48) gives -30, while (81, 82) is 3 and 4 past
    // the edges and gives 5.
    const float dx = std::max(x0 - x, x - x1), dy = std::max(y0 - y, y - y1);
    const float outside = std::hypot(std::max(dx, 0.f), std::max(dy, 0.f));
    return outside + std::min(std::max(dx, dy), 0.f);
}

// Signed distance (exact inside, close enough outside for anti-aliasing) to a triangle whose
// corners run counter-clockwise.
float triangle(float x, float y, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    float d = -1e9f;
    for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
        const float ex = q.x - p.x, ey = q.y - p.y, len = std::hypot(ex, ey);
        // The largest edge distance wins, so a point is inside only if it is inside all three
        // edges. For the play icon (30, 48) gives -6, from the left edge. Corners in the opposite
        // order would flip the signs and leave the shape empty.
        d = std::max(d, ((x - p.x) * ey - (y - p.y) * ex) / len);
    }
    return d;
}

}  // namespace

engine::TexturePtr play() {
    return engine::shapes::shape(
        kSize, kWhite,
        [](float x, float y) {
            return triangle(x, y, {24, 12}, {82, 48}, {24, 84});
        },
        "play icon");
}

engine::TexturePtr pause() {
    return engine::shapes::shape(
        kSize, kWhite, [](float x, float y) { return std::min(box(x, y, 20, 14, 40, 82), box(x, y, 56, 14, 76, 82)); },
        "pause icon");
}

engine::TexturePtr stop() {
    return engine::shapes::shape(
        kSize, kWhite, [](float x, float y) { return box(x, y, 18, 18, 78, 78); }, "stop icon");
}

engine::TexturePtr volume() {
    return engine::shapes::shape(
        kSize, kWhite,
        [](float x, float y) {
            const float body = box(x, y, 10, 34, 34, 62);
            const float cone = triangle(x, y, {20, 48}, {62, 8}, {62, 88});
            // A band 8 wide around radius 28, so from 24 to 32. The maximum with rightHalf below
            // keeps only the part right of x 66, as the sound wave.
            const float ring = std::abs(std::hypot(x - 56, y - 48) - 28) - 4;
            const float rightHalf = 66 - x;
            return std::min({body, cone, std::max(ring, rightHalf)});
        },
        "volume icon");
}

}  // namespace demo::playerIcons
