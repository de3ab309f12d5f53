/*
 * Draws a text block inside a UI rectangle and turns clicks on links into events. The block
 * measures y down from its top edge while the rectangle measures it up, so drawing and hit-testing
 * both flip y.
 */
#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Text::Text() { setColor({0.196f, 0.196f, 0.196f, 1}); }

void Text::textChanged() { LayoutVersion::touch(world()); }

float Text::usedFontSize() const { return TextBlock::usedFontSize(rectTransform().size()); }

Vec2 Text::boxPoint(Vec2 screen) const {
    Canvas* c = rectTransform().canvas();
    // Without a canvas there is no screen mapping, so the result is a point outside the box.
    if (!c) return {-1, -1};
    Vec2 local = screenToLocal(screen, c->drawContext());
    Rect r = rectTransform().rect();
    // With r.y = -15 and height 30, a local y of 15 is the top edge and gives 0.
    return {local.x - r.x, r.y + r.height - local.y};
}

std::string Text::findLinkAt(Vec2 screen) const { return linkAt(boxPoint(screen), rectTransform().size()); }

void Text::onPointerClick(const PointerEventData& e) {
    std::string id = findLinkAt(e.position);
    if (!id.empty()) linkClicked.raise(id);
}

void Text::emitUi(std::vector<DrawCommand>& out, const UiDrawContext& ctx) {
    if (text().empty()) return;
    const Rect r = rectTransform().rect();
    const Transform& t = transform();
    DrawCommand base = ctx.base;
    base.source = this;
    base.clipped = ctx.clipped;
    base.clip = ctx.clip;
    auto toScreen = [&](Vec2 p) { return ctx.toScreen(t.transformPoint({r.x + p.x, r.y + r.height - p.y, 0})); };
    emitRuns(out, base, rectTransform().size(), drawColor(), ctx.pixelsPerUnit * t.lossyScale().y, toScreen);
}

}  // namespace engine::ui
