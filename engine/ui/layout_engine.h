#pragma once
// Layout of a UI tree: sizes an element asks for (bottom-up), then rectangles (top-down).
// Axis 0 is horizontal, 1 vertical.
namespace engine::ui {

class RectTransform;

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// What `rt` asks for along `axis`; for the vertical axis `width` is the width it will get.
LayoutSizes layoutSizesOf(RectTransform& rt, int axis, float width);
// Whether a parent's layout group arranges this element.
bool takesPartInLayout(RectTransform& rt);
// Lays out the children of `rt` (whose own rectangle is already set) and their subtrees.
void layoutTree(RectTransform& rt);

}  // namespace engine::ui
