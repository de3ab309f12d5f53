/*
 * Computes what elements ask for and walks the tree to place them. layoutTree sets each child's
 * rectangle before descending into it, while layout groups call back into layoutSizesOf to measure
 * their children, nested groups included.
 */
#include "engine/ui/layout_engine.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
template <class T>
T* enabledComponent(const GameObject& go) {
    T* c = go.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}
}  // namespace

bool takesPartInLayout(RectTransform& rt) {
    if (!rt.gameObject().activeInHierarchy()) return false;
    LayoutElement* le = enabledComponent<LayoutElement>(rt.gameObject());
    return !(le && le->ignoreLayout());
}

LayoutSizes layoutSizesOf(RectTransform& rt, int axis, float width) {
    const GameObject& go = rt.gameObject();
    LayoutSizes s;
    // The first enabled source wins: group, then text, then image. A LayoutElement afterwards
    // replaces single values.
    if (LayoutGroup* g = enabledComponent<LayoutGroup>(go)) {
        s = g->sizes(rt, axis, width);
    } else if (Text* t = enabledComponent<Text>(go)) {
        // A wrapping text needs its final width to know its height; otherwise 0 is passed.
        s.preferred = axis == 0 ? t->preferredSize(0).x : t->preferredSize(t->wrapping() ? width : 0).y;
    } else if (Image* i = enabledComponent<Image>(go)) {
        s.preferred = axis == 0 ? i->nativeSize().x : i->nativeSize().y;
    }
    if (LayoutElement* le = enabledComponent<LayoutElement>(go)) {
        if (le->min(axis) >= 0) s.min = le->min(axis);
        if (le->preferred(axis) >= 0) s.preferred = le->preferred(axis);
        if (le->flexible(axis) >= 0) s.flexible = le->flexible(axis);
    }
    // A minimum of 50 with a preferred size of 30 gives 50, so later code can rely on preferred
    // not being below min.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void layoutTree(RectTransform& rt) {
    GameObject& go = rt.gameObject();
    LayoutGroup* group = enabledComponent<LayoutGroup>(go);
    if (group) group->arrange(rt);
    for (std::size_t i = 0; i < rt.transform().childCount(); ++i) {
        auto* c = rt.transform().child(i)->gameObject().getComponent<RectTransform>();
        if (!c || !c->gameObject().activeInHierarchy()) continue;
        bool driven = group && takesPartInLayout(*c);
        // Children that opt out of the group are still placed, by their own anchors.
        if (!driven) c->layoutIn(rt.rect());
        if (ContentSizeFitter* f = enabledComponent<ContentSizeFitter>(c->gameObject()); f && !driven) {
            f->fit(*c);
            // Placed again so that a size delta changed by the fitter reaches the rectangle.
            c->layoutIn(rt.rect());
        }
        layoutTree(*c);
        // Clamping needs the content's size from the first pass; a moved content then needs a
        // second pass to take its new position.
        if (ScrollRect* sr = enabledComponent<ScrollRect>(c->gameObject()); sr && sr->clampContent()) layoutTree(*c);
    }
}

}  // namespace engine::ui
