/*
 * Draws nothing and instead copies each draw command into a plain record that can be inspected
 * later. Every render() replaces the earlier records, so drawOrder() and find() describe the
 * latest frame only.
 */
#include "engine/backend/null/null_renderer.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/text_run.h"

namespace engine {

// Smallest upright rectangle around the corners, which may be rotated or mirrored.
Rect DrawRecord::bounds() const {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void NullRenderer::render(const RenderFrame& frame) {
    ++frames_;
    passes_ = frame.passes;
    picture_ = frame.picture.texture != nullptr;
    records_.clear();
    records_.reserve(frame.commands.size());
    for (const DrawCommand& c : frame.commands) {
        DrawRecord r;
        // Text wins over a texture when a command has both.
        r.kind = c.text ? DrawRecord::Kind::Text : c.texture ? DrawRecord::Kind::Sprite : DrawRecord::Kind::Solid;
        // A source that is null or not a Component leaves the name empty.
        if (auto* comp = dynamic_cast<const Component*>(c.source)) r.object = comp->gameObject().name();
        if (c.text) r.text = c.text->text();
        r.outline = c.outline;
        r.pass = c.pass;
        r.layer = c.layer;
        r.order = c.order;
        r.color = c.color;
        r.effects = c.effects;
        r.corners = c.corners;
        r.clipped = c.clipped;
        r.clip = c.clip;
        records_.push_back(std::move(r));
    }
}

std::vector<std::string> NullRenderer::drawOrder() const {
    std::vector<std::string> names;
    for (auto& r : records_) names.push_back(r.object);
    return names;
}

// Returns the first match in command order, or null. The pointer is invalidated by the next
// render().
const DrawRecord* NullRenderer::find(const std::string& object) const {
    for (auto& r : records_)
        if (r.object == object) return &r;
    return nullptr;
}

}  // namespace engine
