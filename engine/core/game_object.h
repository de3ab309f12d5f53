/*
 * Holds a transform by value and owns its components through an ordered list. Typed lookups scan
 * that list with dynamic_cast, skip components being destroyed, and reach other objects through
 * the transform's parent and child links. Adding a component records a type-specific clone
 * function, then hands ownership to attach, which may run the first callbacks at once.
 */
#pragma once
// A scene object: name, tag, active flag, transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    // True only if this object and all its ancestors have their own flag set.
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Scene membership: objects kept across scene changes survive loads.
    int sceneId() const { return sceneId_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        // Set before attach, while T is still known; the stored list sees only Component.
        c->cloner_ = &cloneAs<T>;
        attach(std::move(c));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        // dynamic_cast also matches types derived from T, so asking for a base type finds the
        // first component of that family.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T, class... Args>
    T& getOrAddComponent(Args&&... args) {
        // The arguments are used only when a component is made; an existing one is returned
        // unchanged.
        if (T* t = getComponent<T>()) return *t;
        return addComponent<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        std::vector<T*> all = getComponentsInChildren<T>(includeInactive, true);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false, bool firstOnly = false) {
        std::vector<T*> out;
        visit(includeInactive, [&](GameObject& g) {
            for (T* t : g.getComponents<T>()) {
                // This return leaves only the lambda: the walk still goes through the remaining
                // objects but adds nothing more.
                if (firstOnly && !out.empty()) return;
                out.push_back(t);
            }
        });
        return out;
    }
    template <class T>
    T* getComponentInParent() {
        // Starts at this object itself and ignores active flags; the nearest match wins.
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    // By the component's type name without namespace ("SpriteRenderer").
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls fn on this object and its descendants (depth first, in child order).
    template <class F>
    void visit(bool includeInactive, F&& fn) {
        // An inactive object ends its branch, since nothing below it can be active in the
        // hierarchy.
        if (!includeInactive && !activeInHierarchy()) return;
        fn(*this);
        for (std::size_t i = 0; i < transform_.children().size(); ++i)
            transform_.children()[i]->gameObject().visit(includeInactive, fn);
    }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    template <class T>
    static std::unique_ptr<Component> cloneAs(const Component& c) {
        // A type that cannot be copied still compiles here, but its clone function yields null.
        if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(c));
        else
            return nullptr;
    }
    void attach(std::unique_ptr<Component> c);
    // Takes the effective state from before the change, which can no longer be worked out
    // afterwards.
    void onHierarchyChanged(bool wasActiveInHierarchy);
    void propagateActivation(bool nowActive);

    World* world_;
    // Part of the object, so its address stays valid exactly as long as the GameObject.
    Transform transform_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    // While set, attach and propagateActivation run no callbacks.
    bool destroying_ = false;
    int sceneId_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
