/*
 * Converts between local and world space by walking the parent chain, and maintains the parent and
 * child links. Only local values are stored, so each world reading is computed on demand and
 * moving a parent needs no update of its children. Setters for world values convert into the
 * parent's space first, and setParent uses them to hold an object in place.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Turns x and y about the z axis and leaves z alone; (1, 0) by 90 degrees gives (0, 1).
Vec3 rotate(Vec3 v, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Scale, then rotation, then offset, then the parent's own conversion. With scale 2, rotation 90
// and position (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (10, 2,
// 0).
Vec3 Transform::transformPoint(Vec3 p) const {
    Vec3 scaled{p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
    Vec3 local = rotate(scaled, localRotationZ_) + localPosition_;
    return parent_ ? parent_->transformPoint(local) : local;
}

// Undoes transformPoint in reverse order, outermost parent first. An axis with zero scale cannot
// be inverted and yields 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 local = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 v = rotate(local - localPosition_, -localRotationZ_);
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 world) { localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world; }

float Transform::rotationZ() const { return localRotationZ_ + (parent_ ? parent_->rotationZ() : 0.f); }

void Transform::setRotationZ(float degrees) { localRotationZ_ = degrees - (parent_ ? parent_->rotationZ() : 0.f); }

// Multiplies scales axis by axis and ignores rotation between the levels.
Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::detach() {
    if (!parent_) return;
    // Searched from the end: children are destroyed last first, so a wide parent stays linear to empty.
    auto& siblings = parent_->children_;
    const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base is one element further on, so next comes first: in A, B, C with B
    // found, base would be C and next(found).base() is B.
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which the
    // recursive and looping walks need to end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // World values and the active state are read before the links change, as they depend on the
    // old parent.
    Vec3 pos = position();
    float rot = rotationZ();
    Vec3 scale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    detach();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(pos);
        setRotationZ(rot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // Under a parent axis of zero scale the world scale is kept as the local one, avoiding a
        // division by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    owner_->onHierarchyChanged(wasActive);
}

Transform* Transform::find(std::string_view childName) const {
    for (auto* c : children_)
        if (c->owner_->name() == childName) return c;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Removed before clamping, so the index counts the other siblings: moving A to 1 in A, B, C
    // gives B, A, C.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (auto* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace engine
