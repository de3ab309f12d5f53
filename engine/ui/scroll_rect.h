#pragma once
// A scroll view: drags move the content inside the viewport (clamped at the edges). The content
// is expected anchored at the viewport's top (vertical) or left (horizontal).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_.reset(c); }
    // Null: this element's own rectangle.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* v) { viewport_.reset(v); }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool h) { horizontal_ = h; }

    // 1 at the top, 0 at the bottom (1 as well when the content fits).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    Event<Vec2> onValueChanged;

    void onBeginDrag(const PointerEventData&) override {}
    void onDrag(const PointerEventData& e) override;

    // Keeps the content inside its range; true when it moved (the layout engine lays it out again).
    bool clampContent();
    void remapReferences(const ReferenceMap& map) override;

private:
    float scrollRange() const;
    RectTransform& view() const;

    Ref<RectTransform> content_, viewport_;
    bool vertical_ = true, horizontal_ = false;
};

}  // namespace engine::ui
