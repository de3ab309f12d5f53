/*
 * Turns anchors, pivot and offsets into a size and a local position. Setters store values and mark
 * layout; the rectangle follows when the layout engine calls layoutIn(), or placeAt() for children
 * of a group. Those two do not mark layout, as each pass would otherwise request another.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_version.h"

namespace engine::ui {

void RectTransform::markLayout() { LayoutVersion::touch(world()); }

void RectTransform::setAnchorMin(Vec2 a) { anchorMin_ = a, markLayout(); }
void RectTransform::setAnchorMax(Vec2 a) { anchorMax_ = a, markLayout(); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max, markLayout(); }
void RectTransform::setPivot(Vec2 p) { pivot_ = p, markLayout(); }
void RectTransform::setSizeDelta(Vec2 d) { sizeDelta_ = d, markLayout(); }
void RectTransform::setAnchoredPosition(Vec2 p) { anchoredPosition_ = p, markLayout(); }

void RectTransform::stretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    anchoredPosition_ = {};
    markLayout();
}

void RectTransform::setSize(Vec2 size) {
    // Uses the parent size of the last layoutIn(). With anchors 0 and 1 across a parent 400 wide,
    // a size of 300 gives a delta of -100, which layoutIn() turns back into 300.
    Vec2 span{(anchorMax_.x - anchorMin_.x) * parentSize_.x, (anchorMax_.y - anchorMin_.y) * parentSize_.y};
    sizeDelta_ = size - span;
    // Lets size() and rect() answer with the new size before the next layout.
    size_ = size;
    markLayout();
}

float RectTransform::rotation() const { return transform().localRotationZ(); }

void RectTransform::setRotation(float degrees) {
    transform().setLocalRotationZ(degrees);
    markLayout();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x + r.width, r.y, 0}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0}), t.transformPoint({r.x, r.y + r.height, 0})};
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

void RectTransform::setParent(RectTransform* parent) {
    transform().setParent(parent ? &parent->transform() : nullptr, false);
    markLayout();
}

void RectTransform::setSiblingIndex(int index) {
    transform().setSiblingIndex(index);
    // Sibling order is the order in which a layout group places its children, so a new index can
    // move rectangles.
    markLayout();
}

void RectTransform::setAsLastSibling() {
    transform().setAsLastSibling();
    markLayout();
}

void RectTransform::layoutIn(Rect p) {
    parentSize_ = {p.width, p.height};
    Vec2 aMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
    Vec2 aMax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
    size_ = aMax - aMin + sizeDelta_;
    // The pivot fraction picks a point between the anchors. For a parent from -640 to 640, both x
    // anchors at 1 give 640; an offset of -24 puts the pivot at 616.
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    Vec2 pos = ref + anchoredPosition_;
    transform().setLocalPosition({pos.x, pos.y, transform().localPosition().z});
}

void RectTransform::placeAt(Rect r) {
    // Leaves the anchors and size delta alone, so a child whose size the group does not control
    // reports the same size next time.
    size_ = {r.width, r.height};
    transform().setLocalPosition({r.x + pivot_.x * r.width, r.y + pivot_.y * r.height, transform().localPosition().z});
}

}  // namespace engine::ui
