/*
 * Turns presses and drags into a value and lays out the fill and handle to match. A screen
 * position becomes a fraction of the sliding area's width, then a value, and ends in set(), which
 * constrains, stores, redraws and then notifies. Changes of range or rounding send the stored
 * value down the same path.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::start() {
    Selectable::start();
    updateVisuals();
}

void Slider::setRange(float min, float max) {
    // Swapped ends are accepted: setRange(10, 0) gives 0 to 10, which std::clamp needs.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    set(value_, true);
}

void Slider::setWholeNumbers(bool w) {
    whole_ = w;
    set(value_, true);
}

float Slider::constrain(float v) const {
    v = std::clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    float c = constrain(v);
    bool changed = c != value_;
    value_ = c;
    // Runs before the event, so a listener already sees the new value and layout.
    updateVisuals();
    if (changed && notify) onValueChanged.raise(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::setFillRect(RectTransform* r) {
    fill_.reset(r);
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_.reset(r);
    updateVisuals();
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    if (fill_) {
        // The anchors carry the value: at n = 0.25 the fill covers the left quarter of its parent.
        fill_->setAnchors({0, 0}, {n, 1});
        fill_->setSizeDelta({0, 0});
        fill_->setAnchoredPosition({0, 0});
    }
    if (handle_) {
        handle_->setAnchors({n, 0}, {n, 1});
        handle_->setSizeDelta({handle_->sizeDelta().x, 0});
        handle_->setAnchoredPosition({0, 0});
    }
}

void Slider::setFromScreen(Vec2 screen) {
    // Measured against the parent, because the handle and fill themselves move with the value.
    RectTransform* area = handle_ ? handle_->parentRect() : fill_ ? fill_->parentRect() : nullptr;
    if (!area) area = &gameObject().getOrAddComponent<RectTransform>();
    Canvas* canvas = area->canvas();
    if (!canvas) return;
    Vec2 local = area->transform().inverseTransformPoint(canvas->drawContext().toWorld(screen)).xy();
    Rect r = area->rect();
    if (r.width <= 0) return;
    setNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.f, 1.f));
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (acceptsInput()) setFromScreen(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
    if (acceptsInput()) setFromScreen(e.position);
}

void Slider::remapReferences(const ReferenceMap& map) {
    Selectable::remapReferences(map);
    map.remap(fill_);
    map.remap(handle_);
}

}  // namespace engine::ui
