/*
 * Keeps component callbacks in step with whether an object is active through its whole parent
 * chain. Flag and hierarchy changes compare the effective state before and after, and only a
 * difference walks the subtree. Attaching a component follows the same awaken-then-enable order
 * for it alone.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), transform_(*this) { name_ = std::move(name); }

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Under an inactive parent both values are false, so only the flag changes and no component is
    // called.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (was != now) propagateActivation(now);
}

void GameObject::onHierarchyChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) propagateActivation(now);
}

void GameObject::propagateActivation(bool nowActive) {
    if (destroying_) return;
    // Indexed, with the size read again each pass, since a callback may add components and grow
    // the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (nowActive) {
            if (!c.awoken_) world_->awaken(c);
            // Awakening may have disabled or destroyed the component, so both flags are read after
            // it.
            if (c.enabled_ && !c.destroying_) world_->enableComponent(c);
        } else {
            world_->disableComponent(c);
            world_->routines().stopAllOf(&c);
        }
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        // A child with its own flag off is inactive either way, so its subtree is skipped.
        if (child.active_) child.propagateActivation(nowActive);
    }
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroying_ && c->typeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    // While a template is being copied the component is only stored, with no callbacks.
    if (world_->copyingTemplate_ || destroying_) return;
    if (activeInHierarchy()) {
        world_->awaken(ref);
        if (ref.enabled_ && !ref.destroying_ && activeInHierarchy()) world_->enableComponent(ref);
    }
}

}  // namespace engine
