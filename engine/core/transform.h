/*
 * A node in the scene hierarchy that stores its placement relative to its parent and derives world
 * values through the parent chain. Links run both ways as plain pointers and own nothing; the
 * World's object list owns the game objects. Both ends of a link must change together, which
 * setParent and detach take care of.
 */
#pragma once
// Position, z rotation and scale of a scene object, relative to its parent.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Transform* parent() const { return parent_; }
    // Keeps the world position (and rotation, scale) unless worldPositionStays is false.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    Transform* find(std::string_view childName) const;  // direct children only
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Relies on setSiblingIndex clamping the huge index to the end of the list.
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(1u << 30)); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotationZ() const { return localRotationZ_; }  // degrees
    void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotationZ() const;
    void setRotationZ(float degrees);
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The delta is in world space, so the parent's rotation and scale do not bend it.
    void translate(Vec3 delta) { setPosition(position() + delta); }

private:
    friend class GameObject;
    // World links cloned transforms directly, without going through setParent.
    friend class World;
    // Unlinks from the parent without adjusting local values or notifying the owner.
    void detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    // In degrees, counted from the parent's rotation.
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
