/*
 * Paints the loading pictures in code: each function fills its own `PixelCanvas`, later shapes
 * over earlier ones, and turns it into a sprite. On the canvas y grows downwards, so ears have
 * small y values and hills large ones. The bear and the cat share `face`, which goes on last, over
 * fur and muzzle. Ears and petals that are no circles are given as distance functions, negative
 * inside the shape.
 */
#include "content/demo/loading_screen_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/pixel_canvas.h"

namespace demo::loading_pictures {

using engine::PixelCanvas;

namespace {

using engine::Color;

constexpr Color kInk{0.12f, 0.1f, 0.12f, 1};
constexpr Color kCheek{1, 0.55f, 0.6f, 0.8f};

// Signed distance to a triangle (approximate outside, exact enough for a soft edge).
PixelCanvas::Distance triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    engine::Vec2 ab = b - a, ac = c - a;
    if (ab.x * ac.y - ab.y * ac.x < 0) std::swap(b, c);  // one winding, so inside is negative for every edge
    // Copies the corners, after the swap, because the returned function outlives this call.
    return [=](float x, float y) {
        auto edge = [&](engine::Vec2 p, engine::Vec2 q) {
            engine::Vec2 d = q - p;
            // The corners must all differ, as the length of each side is a divisor.
            float len = d.length();
            return ((x - p.x) * d.y - (y - p.y) * d.x) / len;
        };
        // A point is inside only if it is behind all three edges, so the largest value decides.
        // For (0, 0), (4, 0), (0, 3) the point (1, 1) gives -1 at each edge and lies 1 inside.
        return std::max({edge(a, b), edge(b, c), edge(c, a)});
    };
}

// Eyes, nose, smile and cheeks shared by both faces, centred on (cx, cy) with face radius r.
void face(PixelCanvas& p, float cx, float cy, float r) {
    p.circle(cx - r * 0.36f, cy - r * 0.12f, r * 0.1f, kInk);
    p.circle(cx + r * 0.36f, cy - r * 0.12f, r * 0.1f, kInk);
    // Both glints sit 0.03 r to the right of their eye's centre and 0.04 r above it; mirroring
    // them would make the light come from two sides.
    p.circle(cx - r * 0.33f, cy - r * 0.16f, r * 0.035f, {1, 1, 1, 1});
    p.circle(cx + r * 0.39f, cy - r * 0.16f, r * 0.035f, {1, 1, 1, 1});
    p.ellipse(cx, cy + r * 0.14f, r * 0.11f, r * 0.08f, kInk);
    p.arc(cx, cy + r * 0.18f, r * 0.22f, 0.35f, engine::kPi - 0.35f, r * 0.05f, kInk);
    p.circle(cx - r * 0.6f, cy + r * 0.22f, r * 0.12f, kCheek);
    p.circle(cx + r * 0.6f, cy + r * 0.22f, r * 0.12f, kCheek);
}

}  // namespace

engine::SpritePtr background() {
    PixelCanvas p(384, 192);
    p.verticalGradient({0.45f, 0.72f, 0.95f, 1}, {0.93f, 0.95f, 0.85f, 1});
    p.circle(320, 38, 22, {1, 0.86f, 0.3f, 1});
    // Each triple is x, y and a scale that applies to offsets and radii alike, so small clouds
    // keep their shape.
    for (auto [x, y, s] : {std::array{70.f, 40.f, 1.f}, std::array{190.f, 28.f, 0.8f}, std::array{280.f, 70.f, 0.6f}}) {
        Color cloud{1, 1, 1, 0.9f};
        p.ellipse(x, y, 26 * s, 12 * s, cloud);
        p.circle(x - 10 * s, y - 8 * s, 12 * s, cloud);
        p.circle(x + 9 * s, y - 10 * s, 14 * s, cloud);
    }
    // Both hills have their centre below the 192 pixel canvas, so only their tops show, from y =
    // 145 and y = 150 down.
    p.ellipse(90, 205, 170, 60, {0.42f, 0.72f, 0.38f, 1});
    p.ellipse(310, 215, 190, 65, {0.35f, 0.64f, 0.33f, 1});
    return engine::Sprite::whole(p.toTexture("loading background"), 16);
}

engine::SpritePtr bear() {
    PixelCanvas p(160, 160);
    const Color fur{0.62f, 0.42f, 0.26f, 1}, light{0.86f, 0.7f, 0.52f, 1};
    p.circle(38, 40, 22, fur);
    p.circle(122, 40, 22, fur);
    p.circle(38, 40, 11, light);
    p.circle(122, 40, 11, light);
    p.circle(80, 88, 62, fur);
    p.ellipse(80, 106, 30, 22, light);
    face(p, 80, 88, 62);
    return engine::Sprite::whole(p.toTexture("loading bear"), 80);
}

engine::SpritePtr cat() {
    PixelCanvas p(160, 160);
    const Color fur{0.98f, 0.66f, 0.28f, 1}, inner{1, 0.8f, 0.75f, 1};
    // The ears come before the head, whose circle then covers most of their base.
    p.fill(triangle({22, 70}, {34, 8}, {70, 36}), fur);
    p.fill(triangle({90, 36}, {126, 8}, {138, 70}), fur);
    p.fill(triangle({34, 56}, {40, 22}, {60, 38}), inner);
    p.fill(triangle({100, 38}, {120, 22}, {126, 56}), inner);
    p.circle(80, 90, 60, fur);
    p.ellipse(80, 108, 26, 18, {1, 0.9f, 0.78f, 1});
    face(p, 80, 90, 60);
    return engine::Sprite::whole(p.toTexture("loading cat"), 80);
}

engine::SpritePtr flower() {
    PixelCanvas p(128, 128);
    const float r = 64;
    p.fill(
        [=](float x, float y) {
            // dy is flipped so that pi / 2 points to the top of the picture, where the cosine
            // below puts the first petal.
            float dx = x - r, dy = r - y;
            float angle = std::atan2(dy, dx);
            // The cosine peaks five times around, once per petal: the edge swings from 61 at a tip
            // to 6.1 between petals. The disc of radius 14 painted afterwards hides that narrow
            // middle.
            float radius = (r - 3) * (0.55f + 0.45f * std::cos(5 * (angle - engine::kPi / 2)));
            // Measured along the ray from the centre, so the sign is right but the value is only
            // roughly the distance to the edge.
            return std::hypot(dx, dy) - radius;
        },
        {1, 0.82f, 0.15f, 1});
    p.circle(r, r, 14, {1, 0.95f, 0.6f, 1});
    return engine::Sprite::whole(p.toTexture("loading flower"), 80);
}

}  // namespace demo::loading_pictures
