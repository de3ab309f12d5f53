#pragma once
// Behaviour attached to a scene object. The world calls the lifecycle hooks at fixed moments
// of the frame (see world.h for the order).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The component's type name without namespace, as found by name.
    std::string typeName() const;

    // Routines and timed calls belong to the component: they end when it is disabled or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();
    void invoke(std::function<void()> fn, double delaySeconds);
    void invokeRepeating(std::function<void()> fn, double delaySeconds, double intervalSeconds);
    void cancelInvokes();

    // Subscribes a handler that is dropped when this component is destroyed.
    template <class... Args, class F>
    EventToken listen(Event<Args...>& event, F&& handler) {
        return event.add(lifeGuard(), std::function<void(Args...)>(std::forward<F>(handler)));
    }

    // Redirect references that point into a copied template tree (see ReferenceMap).
    virtual void remapReferences(const ReferenceMap&) {}

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() { skipsFixedUpdate_ = true; }
    virtual void update() { skipsUpdate_ = true; }
    virtual void lateUpdate() { skipsLateUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran without a matching onDisable
    bool destroying_ = false;
    // Set by the base hooks so the world stops calling hooks a component does not override.
    bool skipsFixedUpdate_ = false;
    bool skipsUpdate_ = false;
    bool skipsLateUpdate_ = false;
    int invokeKey_ = 0;
    std::size_t fixedSlot_ = static_cast<std::size_t>(-1);
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t lateSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
