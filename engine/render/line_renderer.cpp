/*
 * Draws a polyline as one screen-space quad per segment. Points are brought to world space,
 * projected by the camera and widened sideways, with width and colour interpolated along the line.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) points_[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) {
    std::vector<Vec3> pts = points_;
    if (pts.size() < 2) return;
    // The closing segment counts in the gradient and taper: three points make three segments.
    if (loop_) pts.push_back(pts.front());
    if (!worldSpace_)
        for (auto& p : pts) p = transform().transformPoint(p);
    const DrawCommand base = baseCommand(pass);
    const float segments = static_cast<float>(pts.size() - 1);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // Progress goes by segment index, not length: the second of four segments runs from 0.25
        // to 0.5.
        float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        Vec2 a = camera.worldToScreenPoint(pts[i]).xy(), b = camera.worldToScreenPoint(pts[i + 1]).xy();
        Vec2 d = b - a;
        float len = d.length();
        // Points that coincide on screen have no direction, and dividing by len would fail.
        if (len <= 0) continue;
        Vec2 n{-d.y / len, d.x / len};
        // Half the width goes to each side: 0.1 units at 100 pixels per unit gives 5 pixels.
        float ppu = camera.pixelsPerUnit();
        Vec2 na = n * (lerp(startWidth_, endWidth_, t0) * ppu / 2),
             nb = n * (lerp(startWidth_, endWidth_, t1) * ppu / 2);
        DrawCommand c = base;
        c.corners = {a - na, b - nb, b + nb, a + na};
        c.color = lerp(startColor_, endColor_, (t0 + t1) / 2);
        out.push_back(c);
    }
}

}  // namespace engine
