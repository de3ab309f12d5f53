/*
 * Moves the content by changing its anchored position, held between the edges of the view. Drags
 * and the normalized setter mark layout and raise onValueChanged; clampContent() does neither, as
 * it runs inside a layout pass.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform& ScrollRect::view() const {
    return viewport_ ? *viewport_ : gameObject().getOrAddComponent<RectTransform>();
}

float ScrollRect::scrollRange() const {
    if (!content_) return 0;
    // Content 500 high in a view of 300 can travel 200; content that fits gives 0.
    return std::max(0.f, content_->size().y - view().size().y);
}

float ScrollRect::verticalNormalizedPosition() const {
    float range = scrollRange();
    // y grows from 0 at the top: 50 of a range of 200 gives 0.75.
    return range <= 0 || !content_ ? 1.f : 1.f - std::clamp(content_->anchoredPosition().y / range, 0.f, 1.f);
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    if (!content_) return;
    Vec2 p = content_->anchoredPosition();
    p.y = (1 - std::clamp(v, 0.f, 1.f)) * scrollRange();
    content_->setAnchoredPosition(p);
    onValueChanged.raise({0, verticalNormalizedPosition()});
}

void ScrollRect::onDrag(const PointerEventData& e) {
    if (!content_) return;
    float scale = content_->transform().lossyScale().y;
    // Pointer deltas are screen pixels: at scale 2, a 10 pixel drag moves 5 units. The fallback
    // avoids dividing by zero.
    if (scale <= 0) scale = 1;
    Vec2 p = content_->anchoredPosition();
    if (vertical_) p.y = std::clamp(p.y + e.delta.y / scale, 0.f, scrollRange());
    if (horizontal_)
        p.x = std::clamp(p.x + e.delta.x / scale, -std::max(0.f, content_->size().x - view().size().x), 0.f);
    content_->setAnchoredPosition(p);
    onValueChanged.raise({0, verticalNormalizedPosition()});
}

bool ScrollRect::clampContent() {
    if (!content_) return false;
    Vec2 p = content_->anchoredPosition();
    Vec2 c = p;
    c.y = vertical_ ? std::clamp(p.y, 0.f, scrollRange()) : 0.f;
    if (!horizontal_) c.x = 0;
    if (c == p) return false;
    // The plain setter would bump the layout version and trigger another layout.
    content_->setAnchoredPositionDuringLayout(c);
    return true;
}

void ScrollRect::remapReferences(const ReferenceMap& map) {
    map.remap(content_);
    map.remap(viewport_);
}

}  // namespace engine::ui
