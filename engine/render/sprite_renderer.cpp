/*
 * Turns a sprite and its object's transform into a textured draw command. Bounds and drawing both
 * start from the same four transformed corners; emit then maps them through the camera to screen
 * points.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

namespace {
// Goes round the rectangle from its x, y corner, first along the width; emit passes the corners on
// in this order.
std::array<Vec3, 4> worldCorners(const Transform& t, Rect local) {
    return {t.transformPoint({local.x, local.y, 0}), t.transformPoint({local.x + local.width, local.y, 0}),
            t.transformPoint({local.x + local.width, local.y + local.height, 0}),
            t.transformPoint({local.x, local.y + local.height, 0})};
}
}  // namespace

Rect SpriteRenderer::worldBounds() const {
    if (!sprite_) return {};
    auto c = worldCorners(transform(), sprite_->localBounds());
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation can put any corner at an extreme, so all four are compared.
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::emit(std::vector<DrawCommand>& out, const Camera& camera, int pass) {
    if (!sprite_ || !sprite_->texture()) return;
    DrawCommand c = baseCommand(pass);
    const Texture& tex = *sprite_->texture();
    Rect r = sprite_->region();
    c.texture = &tex;
    // Switches y from counting up from the texture's bottom to counting down from its top: at
    // height 100, a region with y 10 and height 30 starts at 60.
    c.region = {r.x, static_cast<float>(tex.height()) - r.y - r.height, r.width, r.height};
    auto w = worldCorners(transform(), sprite_->localBounds());
    for (int i = 0; i < 4; ++i)
        c.corners[static_cast<std::size_t>(i)] = camera.worldToScreenPoint(w[static_cast<std::size_t>(i)]).xy();
    c.flipX = flipX_;
    c.flipY = flipY_;
    c.color = color_;
    out.push_back(c);
}

}  // namespace engine
