/*
 * Shared base code for visible elements: it tests screen points against the rectangle and builds
 * textured quads. Both go through the element's transform and the draw context, so they agree on
 * rotation, scale and clip.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::awake() { gameObject().getOrAddComponent<RectTransform>(); }

RectTransform& Graphic::rectTransform() const { return gameObject().getOrAddComponent<RectTransform>(); }

Color Graphic::drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

Vec2 Graphic::screenToLocal(Vec2 screen, const UiDrawContext& ctx) const {
    return transform().inverseTransformPoint(ctx.toWorld(screen)).xy();
}

bool Graphic::containsScreenPoint(Vec2 screen, const UiDrawContext& ctx) const {
    // Parts cut away by a mask can't be hit, even inside the rectangle.
    if (ctx.clipped && !ctx.clip.contains(screen)) return false;
    return rectTransform().rect().contains(screenToLocal(screen, ctx));
}

void Graphic::emitQuad(std::vector<DrawCommand>& out, const UiDrawContext& ctx, const Texture* texture, Rect region,
                       Rect l, Color color) const {
    // The base carries the canvas's sort fields; the rest is set here.
    DrawCommand c = ctx.base;
    c.source = this;
    c.texture = texture;
    c.region = region;
    c.color = color;
    c.clipped = ctx.clipped;
    c.clip = ctx.clip;
    const Transform& t = transform();
    // Corners run around the quad from the local origin corner: x first, then y.
    c.corners = {ctx.toScreen(t.transformPoint({l.x, l.y, 0})), ctx.toScreen(t.transformPoint({l.x + l.width, l.y, 0})),
                 ctx.toScreen(t.transformPoint({l.x + l.width, l.y + l.height, 0})),
                 ctx.toScreen(t.transformPoint({l.x, l.y + l.height, 0}))};
    out.push_back(c);
}

}  // namespace engine::ui
