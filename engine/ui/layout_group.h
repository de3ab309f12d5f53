#pragma once
// Arranges the children of its element in a column (vertical) or a row (horizontal): padding,
// spacing, child alignment, whether it controls the children's width and height, and whether
// children expand into the free space.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/layout_engine.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

    bool vertical() const { return vertical_; }
    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset p) { set(padding_, p); }
    float spacing() const { return spacing_; }
    void setSpacing(float s) { set(spacing_, s); }
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a) { set(alignment_, a); }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlSize(bool width, bool height);
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpand(bool width, bool height);

    // What the group asks for along an axis (for the vertical axis, given its width).
    LayoutSizes sizes(RectTransform& self, int axis, float width);
    // Places the children inside `self`'s rectangle.
    void arrange(RectTransform& self);

protected:
    void onEnable() override { touch(); }
    void onDisable() override { touch(); }

private:
    template <class T>
    void set(T& field, T v) {
        field = v;
        touch();
    }
    void touch();
    std::vector<RectTransform*> children(RectTransform& self) const;
    // Child sizes along an axis for the space available on it (inner space, padding removed).
    std::vector<float> childSizes(const std::vector<RectTransform*>& kids, int axis, float available,
                                  const std::vector<float>& widths) const;

    bool vertical_;
    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine::ui
