/*
 * Replaces the width, height or both of a rectangle with the minimum or preferred size reported by
 * layoutSizesOf.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_engine.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ContentSizeFitter::setHorizontalFit(FitMode m) {
    horizontal_ = m;
    LayoutVersion::touch(world());
}

void ContentSizeFitter::setVerticalFit(FitMode m) {
    vertical_ = m;
    LayoutVersion::touch(world());
}

void ContentSizeFitter::fit(RectTransform& rt) const {
    Vec2 size = rt.size();
    auto pick = [](FitMode m, const LayoutSizes& s, float current) {
        return m == FitMode::MinSize ? s.min : m == FitMode::PreferredSize ? s.preferred : current;
    };
    if (horizontal_ != FitMode::Unconstrained) size.x = pick(horizontal_, layoutSizesOf(rt, 0, size.x), size.x);
    // Height comes second and is measured with the width just chosen, as wrapped text needs.
    if (vertical_ != FitMode::Unconstrained) size.y = pick(vertical_, layoutSizesOf(rt, 1, size.x), size.y);
    // Adjust the size delta without marking layout again: this runs inside the layout pass.
    Vec2 span = rt.size() - rt.sizeDelta();
    // The span is the part of the size that the delta doesn't supply. With size 200 and delta 50
    // it is 150, so a target of 120 needs a delta of -30.
    rt.setSizeDeltaDuringLayout(size - span);
}

}  // namespace engine::ui
