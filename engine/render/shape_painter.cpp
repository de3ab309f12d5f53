/*
 * Paints simple pictures on a PixelCanvas and turns them into textures. Stars, rounded boxes and
 * custom shapes are functions that give the distance from a point to the outline, negative inside,
 * which the canvas fills; discs use the canvas's own circle call. Letter pictures paint the
 * background first, then labelled() stamps the text over it.
 */
#include "engine/render/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/pixel_canvas.h"

namespace engine::shapes {

namespace {
// Measures how far a point lies outside a smaller core box, then subtracts the corner radius. The
// outline sits one pixel inside the picture: with width 60 and corner 10 the core reaches 19 from
// the centre, so at mid-height the distance is zero at x = 59.
PixelCanvas::Distance roundedBox(float width, float height, float corner) {
    const float halfW = width / 2, halfH = height / 2;
    // Captures by value, because the returned function outlives these locals.
    return [=](float x, float y) {
        float qx = std::max(std::abs(x - halfW) - (halfW - corner - 1), 0.f);
        float qy = std::max(std::abs(y - halfH) - (halfH - corner - 1), 0.f);
        return std::hypot(qx, qy) - corner;
    };
}

// Signed distance to a closed polygon (negative inside).
float polygonDistance(const std::vector<Vec2>& polygon, Vec2 p) {
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the edge that closes the outline is included.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[j], b = polygon[i];
        const Vec2 edge = b - a, toP = p - a;
        // t is the nearest place along the edge, held within 0 and 1 so that beyond an end the
        // distance is to the corner. Neighbouring points must differ, or the edge length divides
        // by zero.
        const float t = std::clamp((toP.x * edge.x + toP.y * edge.y) / (edge.x * edge.x + edge.y * edge.y), 0.f, 1.f);
        nearest = std::min(nearest, (toP - edge * t).length());
        // Counts the edges crossed by a ray from p towards greater x; an odd count means inside.
        // The first test leaves out horizontal edges, so the division by b.y - a.y is never by
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * edge.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

TexturePtr labelled(PixelCanvas& canvas, const std::string& label, const std::string& name) {
    const int size = std::min(canvas.width(), canvas.height());
    // One letter fills the tile; longer labels get half its height so they fit across.
    const int pixelSize = label.size() <= 1 ? size * 3 / 4 : size / 2;
    // For size 64 a single letter is drawn at 48 and a longer label at 32. A null result leaves
    // just the background.
    if (TexturePtr glyphs = Font::defaultFont()->rasterize(label, pixelSize))
        canvas.stamp(*glyphs, (canvas.width() - glyphs->width()) / 2, (canvas.height() - glyphs->height()) / 2,
                     {1, 1, 1, 1});
    return canvas.toTexture(name);
}
}  // namespace

TexturePtr shape(int size, Color c, const std::function<float(float, float)>& distance, const std::string& name) {
    PixelCanvas canvas(size, size);
    canvas.fill(distance, c);
    return canvas.toTexture(name);
}

TexturePtr circle(int size, Color c) {
    PixelCanvas canvas(size, size);
    float r = static_cast<float>(size) / 2;
    canvas.circle(r, r, r - 1, c);
    return canvas.toTexture("circle");
}

TexturePtr star(int size, Color c) {
    const float centre = static_cast<float>(size) / 2, outer = centre - 2, inner = outer * 0.45f;
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating between the outer and inner radius. For size 64
        // the radii are 30 and 13.5, and the first tip lands at (32, 2).
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({centre + radius * std::cos(angle), centre - radius * std::sin(angle)});
    }
    PixelCanvas canvas(size, size);
    canvas.fill([&points](float x, float y) { return polygonDistance(points, {x, y}); }, c);
    return canvas.toTexture("star");
}

TexturePtr roundedRect(int width, int height, Color c, const std::string& name) {
    PixelCanvas canvas(width, height);
    // The corner is a quarter of the shorter side: a 100 by 40 picture gets 10.
    canvas.fill(roundedBox(static_cast<float>(width), static_cast<float>(height),
                           static_cast<float>(std::min(width, height)) / 4),
                c);
    return canvas.toTexture(name);
}

TexturePtr roundedSquare(int size, Color c, const std::string& name) {
    PixelCanvas canvas(size, size);
    canvas.fill(roundedBox(static_cast<float>(size), static_cast<float>(size), static_cast<float>(size) / 6), c);
    return canvas.toTexture(name);
}

TexturePtr letterTile(const std::string& label, int size, Color background) {
    PixelCanvas canvas(size, size);
    canvas.fill(roundedBox(static_cast<float>(size), static_cast<float>(size), static_cast<float>(size) / 6),
                background);
    return labelled(canvas, label, "tile " + label);
}

TexturePtr letterDisc(const std::string& label, int size, Color background) {
    PixelCanvas canvas(size, size);
    float r = static_cast<float>(size) / 2;
    canvas.circle(r, r, r - 1, background);
    return labelled(canvas, label, "disc " + label);
}

}  // namespace engine::shapes
