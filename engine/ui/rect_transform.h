#pragma once
// The rectangle of a UI element inside its parent's: anchors (fractions of the parent), pivot
// (fraction of itself), size delta (size beyond the anchors' span) and anchored position (pivot
// offset from the anchors' reference point). Layout writes the size and the transform's local
// position; z rotation and scale stay on the transform.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 d);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p);
    // Anchors at the parent's corners and no offsets: covers the parent.
    void stretchToParent();
    // Keeps the anchors; on stretched axes the size delta absorbs the difference.
    void setSize(Vec2 size);
    float rotation() const;
    void setRotation(float degrees);

    // Results of the last layout.
    Vec2 size() const { return size_; }
    // Local rectangle around the pivot.
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Corners in world space (screen pixels for overlay canvases): bottom-left, bottom-right, top-right, top-left.
    std::array<Vec3, 4> worldCorners() const;

    RectTransform* parentRect() const;
    Canvas* canvas() const;
    // Re-parents (keeping the local layout values) and marks layout.
    void setParent(RectTransform* parent);
    void setSiblingIndex(int index);
    void setAsLastSibling();

    // --- layout engine
    // Places this rectangle inside the parent's local rectangle by its anchors.
    void layoutIn(Rect parentRect);
    // Places it at a rectangle chosen by a layout group (parent's local coordinates).
    void placeAt(Rect inParent);
    void setRootSize(Vec2 size) { size_ = size; }
    void setSizeDeltaDuringLayout(Vec2 d) { sizeDelta_ = d; }
    void setAnchoredPositionDuringLayout(Vec2 p) { anchoredPosition_ = p; }

protected:
    void awake() override { markLayout(); }
    void onEnable() override { markLayout(); }
    void onDisable() override { markLayout(); }

private:
    void markLayout();

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_;
    Vec2 size_{100, 100};
    Vec2 parentSize_;
};

}  // namespace engine::ui
