/*
 * Measures and places children in a column or row. sizes() reports the group's own needs to its
 * parent, and arrange() later divides the rectangle it really got; both use children() for the
 * list and childSizes() for widths. Widths are settled before heights, because the height of
 * wrapped text depends on its width. Setters touch the layout version so that the work is done
 * again.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void LayoutGroup::touch() { LayoutVersion::touch(world()); }

void LayoutGroup::setChildControlSize(bool width, bool height) {
    control_[0] = width, control_[1] = height;
    touch();
}

void LayoutGroup::setChildForceExpand(bool width, bool height) {
    expand_[0] = width, expand_[1] = height;
    touch();
}

// Keeps sibling order, which becomes the order in the row or column.
std::vector<RectTransform*> LayoutGroup::children(RectTransform& self) const {
    std::vector<RectTransform*> out;
    for (std::size_t i = 0; i < self.transform().childCount(); ++i)
        if (auto* c = self.transform().child(i)->gameObject().getComponent<RectTransform>(); c && takesPartInLayout(*c))
            out.push_back(c);
    return out;
}

namespace {
LayoutSizes effective(RectTransform& c, int axis, float width, bool control, bool expand) {
    const float own = axis == 0 ? c.sizeDelta().x : c.sizeDelta().y;  // an uncontrolled child keeps its size
    LayoutSizes s = control ? layoutSizesOf(c, axis, width) : LayoutSizes{own, own, 0};
    // Forced expansion gives a child a weight of at least 1 and leaves a larger weight alone.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}
}  // namespace

std::vector<float> LayoutGroup::childSizes(const std::vector<RectTransform*>& kids, int axis, float available,
                                           const std::vector<float>& widths) const {
    std::vector<float> out;
    // True when the axis is the one the children are lined up along: vertical for a column,
    // horizontal for a row.
    const bool main = (axis == 1) == vertical_;
    std::vector<LayoutSizes> s;
    for (std::size_t i = 0; i < kids.size(); ++i)
        s.push_back(effective(*kids[i], axis, widths.empty() ? 0 : widths[i], control_[axis], expand_[axis]));
    if (!main) {
        for (std::size_t i = 0; i < kids.size(); ++i) {
            // Across the line each child is sized alone: a flexible one fills the space, others
            // stop at their preferred size, and none goes below its minimum.
            float size = !control_[axis]     ? s[i].preferred
                         : s[i].flexible > 0 ? std::max(s[i].min, available)
                                             : std::clamp(available, s[i].min, std::max(s[i].min, s[i].preferred));
            out.push_back(size);
        }
        return out;
    }
    float minTotal = 0, prefTotal = 0, flexTotal = 0;
    for (auto& x : s) minTotal += x.min, prefTotal += x.preferred, flexTotal += x.flexible;
    // The empty case is split off because size() - 1 would wrap around for an unsigned 0.
    const float gaps = spacing_ * static_cast<float>(kids.empty() ? 0 : kids.size() - 1);
    const float space = available - gaps;
    for (auto& x : s) {
        if (!control_[axis]) {
            out.push_back(x.preferred);
        } else if (space < prefTotal) {
            // Too little space: children shrink from preferred towards min by one common factor.
            // Two children with min 20 and preferred 100 in a space of 120 give t = (120 - 40) /
            // (200 - 40) = 0.5, so 60 each. Below the total minimum t stays 0 and the children
            // overflow. Equal totals skip the division by zero.
            float t = prefTotal > minTotal ? std::clamp((space - minTotal) / (prefTotal - minTotal), 0.f, 1.f) : 0.f;
            out.push_back(x.min + (x.preferred - x.min) * t);
        } else {
            // Spare space is shared by weight: with 300 for two children of preferred 100 and
            // weights 1 and 3, the spare 100 splits into 25 and 75, giving 125 and 175.
            out.push_back(x.preferred + (flexTotal > 0 ? (space - prefTotal) * x.flexible / flexTotal : 0));
        }
    }
    return out;
}

LayoutSizes LayoutGroup::sizes(RectTransform& self, int axis, float width) {
    auto kids = children(self);
    const float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    std::vector<float> widths;
    // Heights are measured at the widths arrange() would hand out for this group width.
    if (axis == 1) widths = childSizes(kids, 0, width - padding_.horizontal(), {});
    std::vector<LayoutSizes> s;
    // Forced expansion is left out, so it divides space inside the group without making the group
    // itself look flexible to its parent.
    for (std::size_t i = 0; i < kids.size(); ++i)
        s.push_back(effective(*kids[i], axis, widths.empty() ? 0 : widths[i], control_[axis], false));
    LayoutSizes total;
    const bool main = (axis == 1) == vertical_;
    for (auto& x : s) {
        if (main) {
            total.min += x.min, total.preferred += x.preferred, total.flexible += x.flexible;
        } else {
            total.min = std::max(total.min, x.min), total.preferred = std::max(total.preferred, x.preferred);
            total.flexible = std::max(total.flexible, x.flexible);
        }
    }
    // Along the line sizes add up: preferred heights 40 and 24 with spacing 14 and vertical
    // padding 40 ask for 118. Across it the largest child counts.
    if (main && !kids.empty()) {
        total.min += spacing_ * static_cast<float>(kids.size() - 1);
        total.preferred += spacing_ * static_cast<float>(kids.size() - 1);
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

void LayoutGroup::arrange(RectTransform& self) {
    auto kids = children(self);
    // Also keeps n - 1 below from wrapping around.
    if (kids.empty()) return;
    const Rect r = self.rect();
    const float innerW = r.width - padding_.horizontal(), innerH = r.height - padding_.vertical();
    std::vector<float> w = childSizes(kids, 0, innerW, {});
    std::vector<float> h = childSizes(kids, 1, innerH, w);
    const float hf = horizontalFraction(alignment_), vf = verticalFraction(alignment_);
    const std::size_t n = kids.size();
    float mainUsed = spacing_ * static_cast<float>(n - 1);
    for (std::size_t i = 0; i < n; ++i) mainUsed += vertical_ ? h[i] : w[i];
    // Free space along the main axis shifts the whole column/row by the alignment.
    float cursor = vertical_ ? std::max(0.f, innerH - mainUsed) * vf : std::max(0.f, innerW - mainUsed) * hf;
    for (std::size_t i = 0; i < n; ++i) {
        float x, yTop;  // from the inner area's top left, y downward
        if (vertical_) {
            yTop = cursor;
            x = (innerW - w[i]) * hf;
            cursor += h[i] + spacing_;
        } else {
            x = cursor;
            yTop = (innerH - h[i]) * vf;
            cursor += w[i] + spacing_;
        }
        float left = r.x + padding_.left + x;
        // Rectangles have y upward while yTop runs downward. With r.y = -100, height 200, top
        // padding 10, yTop 0 and a child 30 high, bottom is 60 and the child's top edge 90.
        float bottom = r.y + r.height - padding_.top - yTop - h[i];
        kids[i]->placeAt({left, bottom, w[i], h[i]});
    }
}

}  // namespace engine::ui
